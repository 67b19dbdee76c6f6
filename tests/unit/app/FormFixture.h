#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/FormView.h"
#include "app/TForm1.h"
#include "support/TempDir.h"

namespace quorrin::test {

// What the form showed: memo lines as the view received them, error boxes, close requests.
class RecordingView : public FormView {
public:
    void MemoLineAdded(const std::string& line) override { Memo.push_back(line); }
    void MemoCleared() override { Memo.clear(); }
    void ShowError(const std::string& message) override { Errors.push_back(message); }
    void PostClose() override { ++CloseRequests; }

    std::vector<std::string> Memo;
    std::vector<std::string> Errors;
    int CloseRequests = 0;
};

// A form whose Windows folder, drive C and program folder lie in a fresh temporary folder.
class FormFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv("Windir", WindowsFolder().c_str(), 1);
        setenv("QUORRIN_DRIVE_C", DriveC().c_str(), 1);
        std::filesystem::create_directories(ProgramFolder());
        form.ProgramFolder = ProgramFolder().string();
    }

    void TearDown() override
    {
        unsetenv("Windir");
        unsetenv("QUORRIN_DRIVE_C");
    }

    std::filesystem::path WindowsFolder() const { return temp.Path() / "windows"; }
    std::filesystem::path DriveC() const { return temp.Path() / "c"; }
    std::filesystem::path ProgramFolder() const { return temp.Path() / "program"; }
    std::filesystem::path Journal(const std::string& partner) const
    {
        return WindowsFolder() / "TEMP" / ("Tessilon" + partner + ".log");
    }
    void WriteIni(const std::string& text) const { temp.Write("program/Quorrin.ini", text); }

    TempDir temp;
    RecordingView view;
    TForm1 form{&view};
};

}  // namespace quorrin::test
