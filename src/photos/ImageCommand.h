#pragma once

#include <string>
#include <vector>

namespace quorrin {

// One command of the image tool, kept twice: as the line the batch record shows (Windows
// paths written bare, the caption in double quotes, words separated by one blank) and as the
// argument vector the tool is started with (native paths, no quoting, since no shell reads it).
class ImageCommand {
public:
    ImageCommand();  // starts with "convert"

    ImageCommand& Word(const std::string& word);
    ImageCommand& Path(const std::string& path);
    ImageCommand& Caption(const std::string& text);
    // The file the command writes: its last word.
    ImageCommand& Output(const std::string& path);

    std::string Line() const;
    const std::vector<std::string>& Arguments() const { return arguments_; }
    const std::string& OutputPath() const { return output_; }

private:
    ImageCommand& Add(const std::string& recorded, const std::string& passed);

    std::vector<std::string> recorded_;
    std::vector<std::string> arguments_;
    std::string output_;
};

// The lines of the batch record, each ended by CR LF.
std::string BatchText(const std::vector<ImageCommand>& commands);

}  // namespace quorrin
