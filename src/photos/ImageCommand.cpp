/*
 * Builds each image tool command twice, as a line for the batch record and as an argument vector
 * for starting the tool. Every Add pushes onto both vectors, so they keep the same length.
 */
#include "photos/ImageCommand.h"

#include "platform/Paths.h"

namespace quorrin {

ImageCommand::ImageCommand() { Word("convert"); }

ImageCommand& ImageCommand::Word(const std::string& word) { return Add(word, word); }

// The line shows the path as given, while the tool receives it after ResolvePath.
ImageCommand& ImageCommand::Path(const std::string& path) { return Add(path, ResolvePath(path)); }

ImageCommand& ImageCommand::Caption(const std::string& text)
{
    // For "Sale" the line shows caption:"Sale" and the tool receives caption:Sale.
    return Add("caption:\"" + text + "\"", "caption:" + text);
}

ImageCommand& ImageCommand::Output(const std::string& path)
{
    // The unresolved path is kept, and this is the one RunImageCommands checks for after the run.
    output_ = path;
    return Path(path);
}

std::string ImageCommand::Line() const
{
    std::string line;
    // Words are joined by one blank, with no blank before the first.
    for (const std::string& word : recorded_) line += (line.empty() ? "" : " ") + word;
    return line;
}

ImageCommand& ImageCommand::Add(const std::string& recorded, const std::string& passed)
{
    recorded_.push_back(recorded);
    arguments_.push_back(passed);
    return *this;
}

std::string BatchText(const std::vector<ImageCommand>& commands)
{
    std::string text;
    for (const ImageCommand& command : commands) text += command.Line() + "\r\n";
    return text;
}

}  // namespace quorrin
