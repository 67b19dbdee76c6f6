#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/FormView.h"
#include "app/TForm1.h"
#include "support/FtpServer.h"
#include "support/TempDir.h"

namespace quorrin::test {

// The message boxes the window was asked to show.
class MessageBoxRecorder : public FormView {
public:
    void ShowMessage(const std::string& text) override { Messages.push_back(text); }
    std::vector<std::string> Messages;
};

// A main window wired to a real photo server: local store under images/, the server's photo
// root www/marnoth/ under server/, the journal under windows/.
class PhotoServerFixture : public ::testing::Test {
protected:
    static constexpr const char* Root = "www/marnoth";

    explicit PhotoServerFixture(const FtpServer::Options& options = {})
        : server(temp.Path() / "server", options)
    {
        setenv("Windir", (temp.Path() / "windows").c_str(), 1);
        std::filesystem::create_directories(temp.Path() / "images");
        std::filesystem::create_directories(server.Home() / Root);
        form.PartnerName = "PARUVENDU";
        form.PathImages = (temp.Path() / "images").string();
        form.paramServeurMarnoth = server.Host();
        form.paramUserMarnoth = FtpServer::WriterUser;
        form.paramPasswordMarnoth = FtpServer::Password;
        form.paramRepertMarnoth = Root;
    }

    std::filesystem::path Local(const std::string& name) const
    {
        return temp.Path() / "images" / name;
    }
    std::filesystem::path Remote(const std::string& name) const
    {
        return server.Home() / Root / name;
    }
    void PutLocal(const std::string& name, const std::string& bytes) const
    {
        temp.Write("images/" + name, bytes);
    }
    void PutRemote(const std::string& name, const std::string& bytes) const
    {
        temp.Write("server/" + std::string(Root) + "/" + name, bytes);
    }

    // The texts of the journal lines written so far (the memo without the "-> " and the stamp).
    std::vector<std::string> JournalTexts() const
    {
        std::vector<std::string> texts;
        for (const std::string& line : form.MemoLines) {
            if (!line.starts_with("-> ")) continue;
            const size_t stampEnd = line.find(" - ");
            if (stampEnd != std::string::npos) texts.push_back(line.substr(stampEnd + 3));
        }
        return texts;
    }

    TempDir temp;
    FtpServer server;
    MessageBoxRecorder messageBoxes;
    TForm1 form{&messageBoxes};
};

}  // namespace quorrin::test
