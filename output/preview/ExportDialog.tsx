// "Esporta (prova)": the entry to every export format. Draft exports change
// nothing in the thesis and are not counted; the PDF formats go through the
// print preview. A format not built yet keeps its card, disabled.
import { useState } from "react";
import { t } from "../../base/i18n";
import { flushEditor } from "../../core/flushEditor";
import type { QrCodes } from "../../core/thesisTypes";
import { useModalDialog } from "../../core/ui/useModalDialog";
import { useThesis, useThesisStore } from "../../core/useThesis";
import { licenseWarning } from "../../editor/images/licences";
import { renditionIn, thesisLanguages } from "../rendition";
import { EXPORTERS, type ExporterLoaders, type FileFormat } from "../export/fileFormats";
import { runExport, type ExportFiles } from "../export/runExport";
import { ALL_LANGUAGES, LanguageChooser } from "./LanguageChooser";
import { PrintPreview, type Paginate, type PdfAHost } from "./PrintPreview";
import type { PreviewRequest } from "./previewModel";

export type ExportFormat = "pdf" | "pdfa" | "docx" | "odt" | "epub" | "html" | "md" | "txt";

interface Card {
  id: ExportFormat;
  title: () => string;
  description: () => string;
}

export const EXPORT_CARDS: readonly Card[] = [
  { id: "pdf", title: () => t("PDF e stampa"), description: () => t("Anteprima impaginata con intestazioni e numeri di pagina reali, da salvare in PDF.") },
  {
    id: "pdfa",
    title: () => t("PDF/A (archiviazione)"),
    description: () => t("PDF/A-2b, il formato d’archivio chiesto dalle università per il deposito: caratteri incorporati, colori e metadati standard."),
  },
  { id: "docx", title: () => t("Word (.docx)"), description: () => t("Si apre in Word, Pages, LibreOffice e Google Docs. Indice, rimandi e intestazioni restano funzionanti.") },
  { id: "odt", title: () => t("LibreOffice (.odt)"), description: () => t("Il formato OpenDocument di LibreOffice e OpenOffice: titoli, note, immagini, elenchi e bibliografia.") },
  {
    id: "epub",
    title: () => t("eBook (.epub)"),
    description: () => t("Il formato standard degli eBook: si legge su Apple Books, Kobo, Calibre e si invia al Kindle. Testo che si adatta allo schermo."),
  },
  { id: "html", title: () => t("Sito web (.html)"), description: () => t("Un’unica pagina con indice laterale, immagini e video incorporati, pronta da pubblicare online.") },
  { id: "md", title: () => t("Markdown (.md)"), description: () => t("Testo strutturato per Pandoc, Obsidian, GitHub o la conversione in LaTeX.") },
  { id: "txt", title: () => t("Solo testo (.txt)"), description: () => t("Senza formattazione: utile per i controlli antiplagio e i conteggi.") },
];

function isFileFormat(format: ExportFormat): format is FileFormat {
  return format !== "pdf" && format !== "pdfa";
}

export interface ExportDialogProps {
  pdfAHost?: PdfAHost;
  paginate?: Paginate;
  /** Where written files go; without it only the PDF formats are offered. */
  files?: ExportFiles;
  exporters?: ExporterLoaders;
}

type Status = { kind: "done" | "error"; text: string } | null;

export function ExportDialog({ pdfAHost, paginate, files, exporters = EXPORTERS }: ExportDialogProps) {
  const store = useThesisStore();
  const chapters = useThesis((s) => s.project?.chapters ?? []);
  const images = useThesis((s) => s.project?.images ?? []);
  const qrCodes = useThesis((s) => s.project?.meta.qrCodes ?? "footer");
  const frozen = useThesis((s) => s.project?.frozen != null);
  const [request, setRequest] = useState<PreviewRequest | null>(null);
  const [busy, setBusy] = useState<ExportFormat | null>(null);
  const [status, setStatus] = useState<Status>(null);
  const [lang, setLang] = useState(() => store.getState().viewLang ?? store.getState().project?.meta.languages.primary ?? "it");
  const close = () => store.getState().closeDialog();
  const modal = useModalDialog({ onCancel: close });

  if (request) return <PrintPreview request={request} pdfAHost={pdfAHost} paginate={paginate} onClose={close} />;

  const warning = licenseWarning(chapters, images);
  const built = (id: ExportFormat) => !isFileFormat(id) || (files !== undefined && exporters[id] !== undefined);
  const exportFile = async (format: FileFormat) => {
    const load = exporters[format];
    if (!load || !files) return;
    setBusy(format);
    setStatus(null);
    try {
      const state = store.getState();
      const { project } = state;
      if (!project) return;
      const source = { ...state, project };
      const langs = lang === ALL_LANGUAGES ? thesisLanguages(project) : [lang];
      const outcome = await runExport(format, await load(), langs.map((l) => renditionIn(source, l)), files);
      if (outcome !== "cancelled") {
        setStatus({ kind: "done", text: outcome === "downloaded" ? t("File esportato nei download") : t("Esportazione di prova completata") });
      }
    } catch (error) {
      setStatus({ kind: "error", text: t("Esportazione non riuscita: {msg}", { msg: error instanceof Error ? error.message : String(error) }) });
    } finally {
      setBusy(null);
    }
  };
  const choose = (id: ExportFormat) => {
    flushEditor();
    if (isFileFormat(id)) {
      void exportFile(id);
      return;
    }
    modal.ref.current?.close?.();
    // Both cards offer PDF/A; from the PDF/A card it is the main button.
    // With every language the preview starts on the primary one; its own chooser shows the others.
    setRequest({ title: t("Esporta (prova) — anteprima"), pdfA: true, pdfAMain: id === "pdfa", lang: lang === ALL_LANGUAGES ? undefined : lang });
  };
  const qrChoices: Array<[QrCodes, string]> = [
    ["footer", t("A piè di pagina, accanto al link")],
    ["appendix", t("In appendice, tutti insieme")],
    ["off", t("Nessun codice QR")],
  ];

  return (
    <dialog {...modal} className="export-dialog" aria-labelledby="export-title">
      <h2 id="export-title">{t("Esporta (prova)")}</h2>
      <p className="hint">{t("Le esportazioni di prova servono per bozze, revisioni e controlli: non modificano la tesi e non entrano nelle statistiche.")}</p>
      {warning && (
        <p className="warning" role="alert">
          {warning}
        </p>
      )}
      <LanguageChooser value={lang} onChange={setLang} allowAll />
      <fieldset disabled={frozen}>
        <legend>{t("Codici QR dei link (PDF e Word)")}</legend>
        {qrChoices.map(([value, label]) => (
          <label key={value}>
            <input type="radio" name="export-qr" checked={qrCodes === value} onChange={() => store.getState().updateMeta({ qrCodes: value })} /> {label}
          </label>
        ))}
        <p className="hint">{t("Chi legge la tesi stampata inquadra il codice con il telefono e apre il link o il video.")}</p>
      </fieldset>
      <div className="export-cards">
        <button type="button" className="export-card" data-format="final" disabled={busy !== null} onClick={() => store.getState().openDialog("final")}>
          <b>{t("Tipografia (versione definitiva)")}</b>
        </button>
        {EXPORT_CARDS.map((card) => (
          <button
            key={card.id}
            type="button"
            className="export-card"
            data-format={card.id}
            disabled={!built(card.id) || busy !== null}
            aria-busy={busy === card.id}
            onClick={() => choose(card.id)}
          >
            <b>{card.title()}</b>
            <span>{card.description()}</span>
          </button>
        ))}
        <div className="export-card inactive" aria-disabled="true">
          <b>{t("In arrivo")}</b>
          <span>{t("LaTeX · RTF · FB2. Nel frattempo esporta in Word, ODT o EPUB.")}</span>
        </div>
      </div>
      {status && (
        <p className={status.kind === "error" ? "error" : "status"} role={status.kind === "error" ? "alert" : "status"}>
          {status.text}
        </p>
      )}
      <div className="actions">
        <button type="button" onClick={close}>
          {t("Chiudi")}
        </button>
      </div>
    </dialog>
  );
}
