/*
 * Builds, without running anything, the image commands that stamp one photo. Each chosen step
 * appends commands that read plan.Result and write a new file in the working folder, then points
 * Result at that file. The steps therefore chain in the order PlanStamp calls them. Letters
 * records which steps were planned, for the stamped name.
 */
#include "photos/StampPlan.h"

#include "app/WorkingFolder.h"
#include "photos/JpegSize.h"
#include "photos/OverlayImages.h"
#include "platform/Ansi.h"
#include "platform/Formats.h"

namespace quorrin {

namespace {

void AddLogo(StampPlan& plan, const StampRequest& request)
{
    plan.Letters += "TZ";
    const std::string output = WorkingFilePath("step1.jpg");
    // The logo is composited 5 pixels in from the photo's top-left corner, into step1.jpg.
    plan.Commands.push_back(ImageCommand()
                                .Path(plan.Result)
                                .Word("(").Path(LogoImagePath(request.OverlayFolder)).Word(")")
                                .Word("-geometry").Word("+5+5").Word("-composite")
                                .Output(output));
    plan.Result = output;
}

void AddWatermark(StampPlan& plan, const StampRequest& request)
{
    // The watermark's initial in upper case, so overlay "abc" adds "A".
    plan.Letters += AnsiUpperCase(request.Overlay.substr(0, 1));
    const std::string dissolved = WorkingFilePath("step2.jpg");
    const std::string output = WorkingFilePath("step3.jpg");
    // There are two passes: the watermark image is dissolved onto the photo at 20 per cent,
    // centred, then the second overlay image is laid centred on top at full strength.
    plan.Commands.push_back(ImageCommand()
                                .Path(plan.Result)
                                .Word("(").Path(WatermarkImagePath(request.OverlayFolder, request.Overlay)).Word(")")
                                .Word("-alpha").Word("on").Word("-compose").Word("dissolve")
                                .Word("-define").Word("compose:args=20")
                                .Word("-gravity").Word("Center").Word("-composite")
                                .Output(dissolved));
    plan.Commands.push_back(ImageCommand()
                                .Path(dissolved)
                                .Word("(").Path(SecondOverlayImagePath(request.OverlayFolder, request.Overlay)).Word(")")
                                .Word("-gravity").Word("Center").Word("-composite")
                                .Output(output));
    plan.Result = output;
}

// The tag sits centred 200 pixels wide near the bottom; on a photo narrower than the tag the
// offset goes negative, written after the "+" ("+-25+70").
std::string TagGeometry(const JpegDimensions& size)
{
    // A 640x480 photo gives x = (640 - 200) / 2 = 220 and y = 480 - 80 = 400, so "+220+400".
    const int x = (static_cast<int>(size.Width) - 200) / 2;
    const int y = static_cast<int>(size.Height) - 80;
    return "+" + IntToStr(x) + "+" + IntToStr(y);
}

void AddPriceTag(StampPlan& plan, const StampRequest& request)
{
    plan.Letters += "T";
    const std::string caption = WorkingFilePath("step1.png");
    const std::string tag = WorkingFilePath("step2.png");
    // These are .png files and step4.jpg, so no earlier step's file is overwritten.
    const std::string output = WorkingFilePath("step4.jpg");
    // The price goes onto a 100x60 transparent caption in red Tahoma-Bold at 60 points; the
    // caption text is "-" followed by the price.
    plan.Commands.push_back(ImageCommand()
                                .Word("-size").Word("100x60").Word("-gravity").Word("center")
                                .Word("-background").Word("white").Word("-font").Word("Tahoma-Bold")
                                .Word("-pointsize").Word("60").Word("-fill").Word("red")
                                .Word("-transparent").Word("white")
                                .Caption("-" + request.Price)
                                .Output(caption));
    // The caption is laid onto the price-tag image 30 pixels right and 10 down, giving the tag.
    plan.Commands.push_back(ImageCommand()
                                .Path(PriceTagImagePath(request.OverlayFolder))
                                .Word("(").Path(caption).Word(")")
                                .Word("-geometry").Word("+30+10").Word("-composite")
                                .Output(tag));
    // The tag's position is measured on the source photo, whose size the earlier composites keep.
    plan.Commands.push_back(ImageCommand()
                                .Path(plan.Result)
                                .Word("(").Path(tag).Word(")")
                                .Word("-geometry").Word(TagGeometry(JpegSize(request.Source))).Word("-composite")
                                .Output(output));
    plan.Result = output;
}

}  // namespace

StampPlan PlanStamp(const StampRequest& request)
{
    StampPlan plan;
    // When nothing is requested, no command is planned and Result stays the source.
    plan.Result = request.Source;
    if (request.Logo) AddLogo(plan, request);
    if (!request.Overlay.empty()) AddWatermark(plan, request);
    if (!request.Price.empty()) AddPriceTag(plan, request);
    return plan;
}

}  // namespace quorrin
