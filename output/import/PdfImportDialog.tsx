// "Importa un PDF": how a PDF enters the open thesis — its pages attached as they
// are, or its text made part of the thesis — which pages, and where.
import { useEffect, useState, type FormEvent } from "react";
import { flushEditor } from "../../core/flushEditor";
import { currentEditor } from "../../editor/currentEditor";
import { t } from "../../base/i18n";
import { documentLabel } from "../../core/labels";
import { useModalDialog } from "../../core/ui/useModalDialog";
import { useThesis, useThesisStore } from "../../core/useThesis";
import { chapterTitleOf, pdfRange, runPdfImport, type PdfImportFile, type PdfImportTarget, type PdfMode, type PdfPlace } from "./pdfImportRun";
import { pendingPdfImport, releasePdfImport } from "./pdfImportRequest";
import { openPdf, type PdfFile } from "./pdfReader";
import { pdfStructuredText } from "./pdfText";
import "./import.css";

/** The text of the first pages beyond which a PDF counts as having text. */
const TEXT_CHARS = 40;
const THUMB_WIDTH = 160;

interface ReadPdf {
  pdf: PdfFile;
  thumb: string | null;
  hasText: boolean;
}

export interface PdfImportDialogProps {
  file: PdfImportFile;
  target: Omit<PdfImportTarget, "store">;
  openFile?: (bytes: Uint8Array) => Promise<PdfFile>;
}

const messageOf = (error: unknown) => t(error instanceof Error ? error.message : String(error));

async function readPdf(pdf: PdfFile): Promise<ReadPdf> {
  let thumb: string | null = null;
  try {
    const size = await pdf.pageSize(1);
    thumb = (await pdf.renderPage(1, THUMB_WIDTH / Math.max(size.width, 1), 0.8)).src;
  } catch {
    // A page that cannot be drawn still has its choices; only the preview is missing.
  }
  const { chars } = await pdfStructuredText(pdf, 1, Math.min(3, pdf.pages));
  return { pdf, thumb, hasText: chars > TEXT_CHARS };
}

export function PdfImportDialog({ file, target, openFile = openPdf }: PdfImportDialogProps) {
  const store = useThesisStore();
  const lang = useThesis((s) => s.project?.meta.languages.primary ?? "it");
  const [read, setRead] = useState<ReadPdf | null>(null);
  const [error, setError] = useState<string | null>(null);
  const [progress, setProgress] = useState<string | null>(null);
  const [mode, setMode] = useState<PdfMode>("locked");
  const [allPages, setAllPages] = useState(true);
  const [from, setFrom] = useState(1);
  const [to, setTo] = useState(1);
  const [place, setPlace] = useState<PdfPlace>("cursor");
  const close = () => store.getState().closeDialog();
  const modal = useModalDialog({ onCancel: () => progress === null && close() });

  useEffect(() => {
    let live = true;
    let opened: PdfFile | null = null;
    void (async () => {
      try {
        opened = await openFile(file.bytes);
        const result = await readPdf(opened);
        if (live) setRead(result);
      } catch (failure) {
        if (live) setError(messageOf(failure));
      }
    })();
    return () => {
      live = false;
      void opened?.close().catch(() => undefined);
    };
  }, [file]);

  const pages = read?.pdf.pages ?? 0;
  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (!read || progress !== null) return;
    setError(null);
    setProgress("");
    try {
      const choice = { mode, place, range: pdfRange(allPages, from, to, pages) };
      const done = await runPdfImport({ ...target, store }, file, read.pdf, choice, setProgress);
      store.getState().notify(done);
      close();
    } catch (failure) {
      setError(messageOf(failure));
      setProgress(null);
    }
  };
  const notice = `${documentLabel(lang, "attachedOriginal")} · «${file.name}» · ${documentLabel(lang, "pageOf").replace("{i}", "1").replace("{n}", String(pages))}`;
  const busy = progress !== null;

  return (
    <dialog {...modal} className="editor-dialog pdf-import-dialog" aria-labelledby="pdf-import-title" aria-busy={busy}>
      <form onSubmit={(event) => void submit(event)}>
        <h2 id="pdf-import-title">{t("Importa un PDF")}</h2>
        <div className="pdf-import-file">
          {read?.thumb && <img src={read.thumb} alt="" />}
          <div>
            <strong>{file.name}</strong>
            {read && <span>{t("{n} pagine", { n: pages })}</span>}
          </div>
        </div>
        <fieldset disabled={busy || !read}>
          <legend>{t("Come vuoi inserire il documento nella tesi?")}</legend>
          <label>
            <input type="radio" name="pdf-mode" checked={mode === "locked"} onChange={() => setMode("locked")} /> {t("Allegato originale, non modificabile")}
          </label>
          <p className="hint">
            {t("Le pagine entrano nel capitolo così come sono, una per pagina, e non si possono modificare. In fondo a ogni pagina compare la dicitura qui sotto.")}
            <br />
            <em>{notice}</em>
          </p>
          <label>
            <input type="radio" name="pdf-mode" checked={mode === "editable"} disabled={!read?.hasText} onChange={() => setMode("editable")} />{" "}
            {t("Testo integrato e modificabile")}
          </label>
          <p className="hint">
            {!read || read.hasText
              ? t("Il testo diventa parte della tesi, con paragrafi e titoli: lo puoi correggere, citare e tradurre. Impaginazione, immagini e tabelle dell’originale non vengono conservate.")
              : t("Questo PDF non contiene testo (è una scansione): si può solo allegare.")}
          </p>
        </fieldset>
        <fieldset disabled={busy || !read}>
          <legend>{t("Pagine")}</legend>
          <label>
            <input type="radio" name="pdf-pages" checked={allPages} onChange={() => setAllPages(true)} /> {t("Tutte ({n})", { n: pages })}
          </label>
          <label>
            <input type="radio" name="pdf-pages" checked={!allPages} onChange={() => setAllPages(false)} /> {t("Solo alcune")}
          </label>
          {!allPages && (
            <div className="pdf-import-range" role="group" aria-label={t("Dalla pagina alla pagina")}>
              {t("Dalla pagina alla pagina")}
              <input type="number" min={1} max={pages} value={Number.isFinite(from) ? from : ""} aria-label={t("Dalla pagina")} onChange={(e) => setFrom(e.target.valueAsNumber)} />
              <input type="number" min={1} max={pages} value={Number.isFinite(to) ? to : ""} aria-label={t("Alla pagina")} onChange={(e) => setTo(e.target.valueAsNumber)} />
            </div>
          )}
        </fieldset>
        <fieldset disabled={busy || !read}>
          <legend>{t("Dove")}</legend>
          <label>
            <input type="radio" name="pdf-place" checked={place === "cursor"} onChange={() => setPlace("cursor")} /> {t("Nel capitolo aperto, dove si trova il cursore")}
          </label>
          <label>
            <input type="radio" name="pdf-place" checked={place === "chapter"} onChange={() => setPlace("chapter")} />{" "}
            {t("In un nuovo capitolo «{title}»", { title: chapterTitleOf(file.name) })}
          </label>
        </fieldset>
        {error && (
          <p className="error" role="alert">
            {error}
          </p>
        )}
        <div className="actions">
          <button type="button" disabled={busy} onClick={close}>
            {t("Annulla")}
          </button>
          <button type="submit" className="primary" disabled={!read || busy}>
            {progress || t("Importa")}
          </button>
        </div>
      </form>
    </dialog>
  );
}

const CHAPTER_EDITOR: PdfImportDialogProps["target"] = { editor: currentEditor, flush: flushEditor };

/** The dialog for the PDF the file flow handed over; it keeps the file for as long as it is open. */
export function PendingPdfImport({ target = CHAPTER_EDITOR }: { target?: PdfImportDialogProps["target"] }) {
  const [file] = useState(pendingPdfImport);
  useEffect(() => releasePdfImport, []);
  return file ? <PdfImportDialog file={file} target={target} /> : null;
}
