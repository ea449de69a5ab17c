// The node views of the chapter editor, by node name, all fed by one hub.
import type { NodeViewRenderer } from "@tiptap/core";
import { figureView, pdfPageView, surveyReportView, youtubeView } from "./blockViews";
import { anchorView, citeView, footnoteView, xrefView } from "./chipViews";
import type { NearView } from "./nearView";
import type { ViewHub } from "./viewHub";

export function chapterNodeViews(hub: ViewHub, near: NearView): Record<string, NodeViewRenderer> {
  return {
    anchor: anchorView(hub),
    xref: xrefView(hub),
    cite: citeView(hub),
    footnote: footnoteView(hub),
    figure: figureView(hub, near),
    pdfPage: pdfPageView(hub, near),
    surveyReport: surveyReportView(hub),
    youtube: youtubeView(hub),
  };
}
