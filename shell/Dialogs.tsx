// The modal dialogs of the open thesis. Each dialog's view lives with its
// subsystem; this is the one place that maps the store's `dialog` to it.
import type { ComponentType } from "react";
import { useThesis } from "../core/useThesis";
import { XrefDialog } from "../editor/links/XrefDialog";
import { CloseDialog } from "./CloseDialog";
import { LinkDialog } from "../editor/view/LinkDialog";
import { VideoDialog } from "../editor/view/VideoDialog";
import { ThesisSettingsDialog } from "../editor/structure/ThesisSettingsDialog";
import { CitationDialog } from "../citations/views/CitationDialog";
import { SourceForm } from "../citations/views/SourceForm";

const DIALOGS: Record<string, ComponentType> = {
  close: CloseDialog,
  link: LinkDialog,
  video: VideoDialog,
  thesisSettings: ThesisSettingsDialog,
  cite: CitationDialog,
  source: SourceForm,
  xref: XrefDialog,
};

export function DialogHost() {
  const dialog = useThesis((s) => s.dialog);
  const View = dialog ? DIALOGS[dialog] : undefined;
  return View ? <View /> : null;
}
