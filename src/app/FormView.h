#pragma once

#include <string>

namespace quorrin {

// What the main window's state needs from whoever shows it: the Qt window or the console.
// Every text handed over is Windows-1252; the view converts it for display. New notifications
// get a default body so that every view keeps compiling.
class FormView {
public:
    virtual ~FormView() = default;

    // One line was added to the memo (journal lines, FTP status texts, memo-only lines).
    virtual void MemoLineAdded(const std::string& line) { (void)line; }
    virtual void MemoCleared() {}
    // Captions, labels, edits or visibility changed.
    virtual void ControlsChanged() {}
    // The platform's standard error box, for an error that escaped a partner procedure.
    virtual void ShowError(const std::string& message) { (void)message; }
    // A modal message box with an OK button.
    virtual void ShowMessage(const std::string& text) { (void)text; }
    // The close request posted by the timer.
    virtual void PostClose() {}
};

}  // namespace quorrin
