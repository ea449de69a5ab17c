// The modal dialogs of the open thesis. Each dialog's view lives with its
// subsystem; this is the one place that maps the store's `dialog` to it and
// hands a dialog the parts that come from other subsystems.
import type { ComponentType } from "react";
import { useThesis } from "../core/useThesis";
import { XrefDialog } from "../editor/links/XrefDialog";
import { CloseDialog } from "./CloseDialog";
import { LinkDialog } from "../editor/view/LinkDialog";
import { VideoDialog } from "../editor/view/VideoDialog";
import { ImageEditorDialog } from "../editor/images/ImageEditorDialog";
import { ImageSearchDialog } from "../editor/images/ImageSearchDialog";
import { useSettings } from "./appSettings";
import { ThesisSettingsDialog } from "../editor/structure/ThesisSettingsDialog";
import { CitationDialog } from "../citations/views/CitationDialog";
import { SourceForm } from "../citations/views/SourceForm";
import { BibliographyTab } from "../citations/views/BibliographyTab";
import { AppSettingsFields } from "./SettingsDialog";
import type { PdfAHost } from "../output/preview/PrintPreview";
import { PrintDialog } from "../output/preview/PrintDialog";
import { ExportDialog } from "../output/preview/ExportDialog";
import { PendingPdfImport } from "../output/import/PdfImportDialog";
import { fileBridge } from "../core/fileBridge";
import { hasHost, invoke } from "../core/host";
import { useLock } from "../core/protection/lockStore";
import { ProtectionSection } from "../core/protection/ProtectionSection";
import { ReviewDialog } from "../review/ReviewDialog";
import { FinalDialog } from "../review/FinalDialog";
import { UnfreezeDialog } from "../review/UnfreezeDialog";
import { confirmWithPassword, freezeFinalVersion, review } from "./review";

function ProtectionTab() {
  return <ProtectionSection lock={useLock} />;
}

const SETTINGS_TABS = { bibliography: BibliographyTab, protection: ProtectionTab, app: AppSettingsFields };

function ThesisSettings() {
  return <ThesisSettingsDialog hosted={SETTINGS_TABS} />;
}

function ImageSearch() {
  const endpoint = useSettings((s) => s.settings.openverseUrl);
  return <ImageSearchDialog endpoint={endpoint} />;
}

const PDFA_HOST: PdfAHost = {
  desktop: hasHost(),
  printToPdf: (widthPt, heightPt) => invoke("print_to_pdf", { widthPt, heightPt }),
  openPdf: () => fileBridge.openBinaryFile([{ name: "PDF", extensions: ["pdf"] }]),
  save: (defaultName, data) => fileBridge.saveFile({ defaultName, filters: [{ name: "PDF/A", extensions: ["pdf"] }], data, mime: "application/pdf" }),
};

function Print() {
  return <PrintDialog pdfAHost={PDFA_HOST} />;
}

function Export() {
  return <ExportDialog pdfAHost={PDFA_HOST} files={fileBridge} />;
}

function Review() {
  return <ReviewDialog review={review} confirm={confirmWithPassword} files={fileBridge} />;
}

function Final() {
  return <FinalDialog freeze={freezeFinalVersion} pdfAHost={PDFA_HOST} files={fileBridge} />;
}

const DIALOGS: Record<string, ComponentType> = {
  close: CloseDialog,
  link: LinkDialog,
  video: VideoDialog,
  thesisSettings: ThesisSettings,
  cite: CitationDialog,
  source: SourceForm,
  xref: XrefDialog,
  imageEditor: ImageEditorDialog,
  imageSearch: ImageSearch,
  print: Print,
  export: Export,
  pdfImport: PendingPdfImport,
  review: Review,
  final: Final,
  unfreeze: UnfreezeDialog,
};

export function DialogHost() {
  const dialog = useThesis((s) => s.dialog);
  const View = dialog ? DIALOGS[dialog] : undefined;
  return View ? <View /> : null;
}
