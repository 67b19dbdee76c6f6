#include "photos/ComposeTags.h"

#include "app/TForm1.h"
#include "app/WorkingFolder.h"
#include "data/TextFiles.h"
#include "photos/CopyWholeFile.h"
#include "photos/FileAge.h"
#include "photos/ImageTool.h"
#include "photos/PhotoName.h"
#include "photos/PriceTag.h"
#include "photos/StampConditions.h"
#include "photos/StampPlan.h"
#include "photos/StampedName.h"
#include "photos/UploadPhoto.h"
#include "platform/Files.h"
#include "platform/MessagePump.h"

namespace quorrin {

namespace {

// A stamped file written a few milliseconds ago is this photo's stamp already.
constexpr int64_t kFreshStampMs = 4;

// Step files of an earlier photo must never pass for this photo's result.
void RemoveStepFiles(const StampPlan& plan)
{
    for (const ImageCommand& command : plan.Commands) DeleteFileAt(command.OutputPath());
}

// Compared by content: a new price of the same byte size is still a new picture.
bool StampedFileDiffers(const std::string& result, const std::string& stampedFile)
{
    return !FileExists(stampedFile) || ReadFileBytes(stampedFile) != ReadFileBytes(result);
}

void ReportFailure(TForm1& form, const std::string& photoName, const ImageToolOutcome& outcome)
{
    if (outcome.Result == ImageToolOutcome::Status::NotStarted) form.View().ShowMessage(outcome.Failure);
    form.WriteJournal("Pb Tag : " + photoName + " - convert : " + outcome.Failure);
}

}  // namespace

std::string ComposeTags(TForm1& form, const std::string& photoName, const std::string& site,
                        const std::string& logo, const std::string& overlay,
                        const std::string& price)
{
    if (!StampingApplies(form, photoName, site, overlay)) return photoName;
    const StampPlan plan = PlanStamp({PhotoLocalPath(form.PathImages, photoName), form.ProgramFolder,
                                      !logo.empty(), overlay, PriceTagText(price)});
    const std::string stampedName = StampedPhotoName(photoName, plan.Letters);
    const std::string stampedFile = PhotoLocalPath(form.PathImages, stampedName);
    if (FileAgeMs(stampedFile) <= kFreshStampMs) return stampedName;

    form.SetLabel2("Tag sur : " + stampedFile);
    RemoveStepFiles(plan);
    PrepareWorkingFolder();
    WriteTextToFile(WorkingFilePath("goMagick.bat"), BatchText(plan.Commands));
    ProcessMessages();
    const ImageToolOutcome outcome = RunImageCommands(plan.Commands);
    ProcessMessages();
    if (outcome.Result != ImageToolOutcome::Status::Done) {
        ReportFailure(form, photoName, outcome);
        return photoName;
    }

    if (StampedFileDiffers(plan.Result, stampedFile)) {
        // The copy replaces the old stamp in one step, so it is not deleted first: a failed
        // copy leaves the store with the old stamp rather than none.
        UploadPhoto(form, plan.Result, stampedFile);
        CopyWholeFile(plan.Result, stampedFile);
    }
    return stampedName;
}

}  // namespace quorrin
