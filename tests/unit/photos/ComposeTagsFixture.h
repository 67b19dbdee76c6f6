#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "PhotoServerFixture.h"
#include "photos/ComposeTags.h"
#include "photos/JpegSize.h"
#include "platform/Process.h"

namespace quorrin::test {

// A photo server fixture with a stamping installation: the overlay images of the demo beside
// the program (the "vendu" watermark under the name "abc"), LeBonCoin stamping on sites zerer
// and zidarav, and one 320 x 240 photo 123/45/6789-2.jpg made by the real image tool.
class ComposeTagsFixture : public PhotoServerFixture {
protected:
    static constexpr const char* Photo = "123/45/6789-2.jpg";

    ComposeTagsFixture()
    {
        form.ProgramFolder = (temp.Path() / "program").string();
        const std::filesystem::path sample = std::filesystem::path(QUORRIN_SOURCE_DIR) / "sample";
        AddProgramImage("tz.png", sample / "tz.png");
        AddProgramImage("remise.png", sample / "remise.png");
        AddProgramImage("abc.png", sample / "vendu.png");
        AddProgramImage("abc-a.png", sample / "vendu-a.png");
        form.PartnerKey = "leboncoin";
        form.FiligraneListExport = ";leboncoin;axecibles;";
        form.SiteListExport = ";zerer;zidarav;";
        MakePhoto(Photo, "320x240");
    }

    void AddProgramImage(const std::string& name, const std::filesystem::path& source) const
    {
        temp.Write("program/" + name, TempDir::Read(source));
    }

    // A photo in the local store drawn by the image tool; options go before the output.
    void MakePhoto(const std::string& name, const std::string& size,
                   const std::vector<std::string>& options = {}) const
    {
        std::filesystem::create_directories(Local(name).parent_path());
        std::vector<std::string> command{"convert", "-size", size, "gradient:navy-skyblue"};
        command.insert(command.end(), options.begin(), options.end());
        command.push_back(Local(name).string());
        ASSERT_EQ(RunAndWait(command), 0);
    }

    std::string Stamp(const std::string& logo, const std::string& overlay, const std::string& price,
                      const std::string& name = Photo, const std::string& site = "Zerer")
    {
        return ComposeTags(form, name, site, logo, overlay, price);
    }

    std::filesystem::path WorkFile(const std::string& name) const
    {
        return temp.Path() / "windows" / "TEMP" / "Quorrin" / name;
    }
    // A path as the batch record writes it.
    std::string BatchPath(const std::string& name) const
    {
        return (temp.Path() / "windows").string() + "\\TEMP\\Quorrin\\" + name;
    }
    std::string Batch() const { return TempDir::Read(WorkFile("goMagick.bat")); }
    std::string Program(const std::string& name) const { return form.ProgramFolder + "/" + name; }
    std::string Source(const std::string& name = Photo) const
    {
        return form.PathImages + "\\" + ReplaceSlashes(name);
    }
    static std::string ReplaceSlashes(std::string name)
    {
        for (char& c : name) c = c == '/' ? '\\' : c;
        return name;
    }
};

}  // namespace quorrin::test
