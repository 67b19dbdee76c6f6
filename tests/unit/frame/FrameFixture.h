#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/TForm1.h"
#include "platform/IniFile.h"
#include "support/TempDir.h"

namespace quorrin::test {

// A running partner export: a form whose Windows folder and drive C lie in a fresh temporary
// folder, with its configuration reader over an optional Quorrin.ini.
class FrameFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv("Windir", WindowsFolder().c_str(), 1);
        setenv("QUORRIN_DRIVE_C", (temp.Path() / "c").c_str(), 1);
        std::filesystem::create_directories(WindowsFolder() / "TEMP");
        StartPartner("LARGUS", "");
    }

    void TearDown() override
    {
        unsetenv("Windir");
        unsetenv("QUORRIN_DRIVE_C");
    }

    void StartPartner(const std::string& partnerName, const std::string& iniText)
    {
        const auto ini = temp.Write("program/Quorrin.ini", iniText);
        form.Ini = std::make_unique<IniFile>(ini.string());
        form.PartnerName = partnerName;
    }

    std::filesystem::path WindowsFolder() const { return temp.Path() / "windows"; }

    // The texts of the journal lines shown in the memo, without "-> " and the stamp.
    std::vector<std::string> JournalTexts() const
    {
        std::vector<std::string> texts;
        for (const std::string& line : form.MemoLines) {
            const size_t stamp = line.find(" - ");
            if (line.rfind("-> ", 0) == 0 && stamp != std::string::npos) texts.push_back(line.substr(stamp + 3));
        }
        return texts;
    }

    TempDir temp;
    TForm1 form;
};

}  // namespace quorrin::test
