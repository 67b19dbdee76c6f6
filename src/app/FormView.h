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
    // Whether TForm1 keeps the memo's lines. A view that writes each line out as it comes has
    // no use for them, and a run with many photos adds hundreds of thousands of status lines.
    virtual bool KeepsMemoLines() const { return true; }
    virtual void MemoCleared() {}
    // Captions, labels, edits or visibility changed.
    virtual void ControlsChanged() {}
    // The platform's standard error box, for an error that escaped a partner procedure.
    virtual void ShowError(const std::string& message) { (void)message; }
    // A modal message box with an OK button.
    virtual void ShowMessage(const std::string& text) { (void)text; }
    // The close request posted by the timer.
    virtual void PostClose() {}

    // The small progress window of an archive being written: opened with "wait ..." and a
    // "&Cancel" button, told which file is worked on and how far the work is, then closed.
    virtual void ProgressOpened() {}
    virtual void ProgressFileBegins(const std::string& fileName) { (void)fileName; }
    virtual void ProgressAdvanced(int position, int maximum) { (void)position, (void)maximum; }
    // True once the operator pressed "&Cancel" since the window opened; the window hides then.
    virtual bool ProgressCancelRequested() { return false; }
    virtual void ProgressClosed() {}
};

}  // namespace quorrin
