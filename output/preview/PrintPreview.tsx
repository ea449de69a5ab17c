// The print preview: the thesis laid out in pages over the whole window, with
// the toolbar to print it (the system dialog also saves PDF). While it is open
// only the pages print, and the window title is the PDF name the print dialog
// proposes.
import { useEffect, useRef, useState } from "react";
import { createPortal } from "react-dom";
import { t } from "../../base/i18n";
import type { Thesis } from "../../core/thesisTypes";
import { useThesis, useThesisStore } from "../../core/useThesis";
import { paginate as layOutPages, type PaginateInput, type PaginationResult } from "../paginate/paginator";
import { paperSize } from "../paperSize";
import { renditionIn } from "../rendition";
import { LanguageSelect } from "./LanguageChooser";
import { pdfAFirstRoute, pdfAFromChosenFile, type PdfARouteDeps } from "./pdfaRoute";
import { measuredPages, previewRendition, type PreviewRequest } from "./previewModel";
import "./preview.css";

export type Paginate = (input: PaginateInput) => Promise<PaginationResult>;

/** What the PDF/A routes need from outside: the host, the file dialogs. The conversion is the preview's own. */
export type PdfAHost = Omit<PdfARouteDeps, "convert">;

export interface PrintPreviewProps {
  request: PreviewRequest;
  onClose: () => void;
  /** Offers "Salva PDF/A" (with `request.pdfA`). */
  pdfAHost?: PdfAHost;
  /** After a PDF/A was saved (the final version records its export). */
  onPdfASaved?: () => void;
  /** The paginator; tests give their own, since they have no layout engine. */
  paginate?: Paginate;
}

type Status = { kind: "laying"; done: number; total: number } | { kind: "ready"; pages: number } | { kind: "failed" };

async function convertFor(project: Thesis, bytes: Uint8Array) {
  // The PDF library loads with the first conversion, not with the app.
  const { convertToPdfA } = await import("../pdfa/convertToPdfA");
  const { meta } = project;
  return convertToPdfA(bytes, {
    title: meta.title,
    author: meta.author,
    subjectParts: [meta.thesisType, meta.degree, meta.university],
    lang: meta.docLang || meta.languages.primary,
  });
}

export function PrintPreview({ request, onClose, pdfAHost, onPdfASaved, paginate = layOutPages }: PrintPreviewProps) {
  const store = useThesisStore();
  const pagesRef = useRef<HTMLDivElement>(null);
  const [status, setStatus] = useState<Status>({ kind: "laying", done: 0, total: 0 });
  const closeRef = useRef(onClose);
  closeRef.current = onClose;
  const hasThesis = useThesis((s) => s.project !== null);
  const [converting, setConverting] = useState(false);
  const [twoStep, setTwoStep] = useState(false);
  const pdfNameRef = useRef("Tesi.pdf");
  const languages = useThesis((s) => s.project?.meta.languages);
  const [lang, setLang] = useState(() => request.lang ?? store.getState().project?.meta.languages.primary ?? "it");
  const thesisRef = useRef<Thesis | null>(null);

  const runPdfA = async (route: (deps: PdfARouteDeps, name: string) => Promise<string>) => {
    const project = thesisRef.current;
    if (!project || !pdfAHost) return;
    setConverting(true);
    try {
      const outcome = await route({ ...pdfAHost, convert: (bytes) => convertFor(project, bytes) }, pdfNameRef.current);
      if (outcome === "twoStep") setTwoStep(true);
      if (outcome === "saved") {
        setTwoStep(false);
        store.getState().notify(t("PDF/A salvato: pronto per l’archiviazione e il deposito"));
        onPdfASaved?.();
      }
    } catch (error) {
      store.getState().notify(t("PDF/A non riuscito: {msg}", { msg: t(error instanceof Error ? error.message : String(error)) }), "error");
      setTwoStep(true);
    } finally {
      setConverting(false);
    }
  };
  const savePdfA = () => {
    const paper = paperSize(store.getState().project?.layout.paper);
    void runPdfA((deps, name) => pdfAFirstRoute(deps, name, paper));
  };

  useEffect(() => {
    const state = store.getState();
    const { project } = state;
    const host = pagesRef.current;
    if (!project || !host) return;
    setStatus({ kind: "laying", done: 0, total: 0 });
    const controller = new AbortController();
    const previousTitle = document.title;
    document.body.classList.add("fx-previewing");
    // Built after the first paint, so the toolbar shows at once even for a long thesis.
    const start = setTimeout(() => {
      let rendition: ReturnType<typeof previewRendition>;
      try {
        const input = renditionIn(state as typeof state & { project: Thesis }, lang);
        thesisRef.current = input.thesis;
        rendition = previewRendition(input, request);
      } catch {
        setStatus({ kind: "failed" });
        return;
      }
      pdfNameRef.current = rendition.pdfName;
      document.title = rendition.pdfName.replace(/\.pdf$/i, "");
      paginate({
        html: rendition.html,
        sheets: rendition.sheets,
        host,
        signal: controller.signal,
        onProgress: (done, total) => {
          if (!controller.signal.aborted) setStatus({ kind: "laying", done, total });
        },
      }).then(
        (result) => {
          if (controller.signal.aborted) return;
          setStatus({ kind: "ready", pages: result.pages });
          if (rendition.measures) store.getState().setMeasuredPages(measuredPages(project, result.chapterPages));
        },
        () => {
          if (!controller.signal.aborted) setStatus({ kind: "failed" });
        },
      );
    }, 0);
    return () => {
      clearTimeout(start);
      controller.abort();
      host.replaceChildren();
      document.body.classList.remove("fx-previewing");
      document.title = previousTitle;
    };
  }, [store, request, paginate, lang]);

  useEffect(() => {
    const onKey = (event: KeyboardEvent) => {
      if (event.key === "Escape") closeRef.current();
    };
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  }, []);

  if (!hasThesis) return null;
  const ready = status.kind === "ready";
  return createPortal(
    <div className="fx-preview" dir="ltr" role="dialog" aria-modal="true" aria-label={request.title}>
      <div className="fx-preview-toolbar">
        <strong className="fx-preview-title">{request.title}</strong>
        {languages && languages.secondary.length > 0 && <LanguageSelect value={lang} onChange={setLang} disabled={converting} />}
        <span className="fx-preview-status" role="status">
          {status.kind === "laying" && (
            <>
              {t("Impaginazione in corso…")}
              <progress max={status.total || 1} value={status.done} />
            </>
          )}
          {status.kind === "ready" && t("{n} pagine · per il PDF scegli «Salva come PDF» nella finestra di stampa", { n: status.pages })}
          {status.kind === "failed" && t("Impaginazione non riuscita")}
        </span>
        {request.pdfA && pdfAHost && (
          <button
            type="button"
            className={request.pdfAMain ? "primary" : undefined}
            disabled={!ready || converting}
            title={t("PDF/A-2b: il formato d’archivio richiesto per il deposito della tesi")}
            onClick={savePdfA}
          >
            {t("Salva PDF/A")}
          </button>
        )}
        <button type="button" className={request.pdfAMain ? undefined : "primary"} disabled={!ready} onClick={() => window.print()}>
          {t("Stampa / Salva PDF")}
        </button>
        <button type="button" onClick={onClose}>
          {t("Chiudi anteprima")}
        </button>
      </div>
      {twoStep && (
        <section className="fx-preview-twostep" aria-label={t("PDF/A in due passi")}>
          <h2>{t("PDF/A in due passi")}</h2>
          <ol>
            <li>{t("Premi «Stampa / Salva PDF» e salva il file con «Salva come PDF».")}</li>
            <li>{t("Poi scegli qui quel file: Folium lo converte in PDF/A e ti chiede dove salvarlo.")}</li>
          </ol>
          <button type="button" onClick={() => setTwoStep(false)}>
            {t("Chiudi")}
          </button>
          <button type="button" className="primary" disabled={converting} onClick={() => void runPdfA(pdfAFromChosenFile)}>
            {t("Scegli il PDF salvato…")}
          </button>
        </section>
      )}
      <div className="fx-preview-pages" ref={pagesRef} />
    </div>,
    document.body,
  );
}
