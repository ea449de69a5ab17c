// "Stampa": what to print (the whole thesis, the open chapter or chosen
// chapters, with or without front and back matter), then the preview, from
// which the system print dialog prints. Printing is not an export: it changes
// nothing and is not counted.
import { useMemo, useState } from "react";
import { t } from "../../base/i18n";
import { flushEditor } from "../../core/flushEditor";
import { useModalDialog } from "../../core/ui/useModalDialog";
import { useThesis, useThesisStore } from "../../core/useThesis";
import { LanguageChooser } from "./LanguageChooser";
import { PrintPreview, type Paginate, type PdfAHost } from "./PrintPreview";
import type { PreviewRequest } from "./previewModel";

type Scope = "all" | "current" | "chosen";

export interface PrintDialogProps {
  pdfAHost?: PdfAHost;
  paginate?: Paginate;
}

export function PrintDialog({ pdfAHost, paginate }: PrintDialogProps) {
  const store = useThesisStore();
  const chapters = useThesis((s) => s.project?.chapters ?? []);
  const numbers = useThesis((s) => s.outline.chapterNumber);
  const currentId = useThesis((s) => s.currentChapterId);
  const [scope, setScope] = useState<Scope>("all");
  const [chosen, setChosen] = useState<ReadonlySet<string>>(new Set());
  const [front, setFront] = useState(true);
  const [back, setBack] = useState(true);
  const [request, setRequest] = useState<PreviewRequest | null>(null);
  const [lang, setLang] = useState(() => store.getState().viewLang ?? store.getState().project?.meta.languages.primary ?? "it");
  const close = () => store.getState().closeDialog();
  const modal = useModalDialog({ onCancel: close });

  const selection = useMemo(() => {
    if (scope === "all") return undefined;
    if (scope === "current") return currentId ? [currentId] : [];
    return chapters.filter((c) => chosen.has(c.id)).map((c) => c.id);
  }, [scope, currentId, chapters, chosen]);

  if (request) return <PrintPreview request={request} pdfAHost={pdfAHost} paginate={paginate} onClose={close} />;

  const start = () => {
    flushEditor();
    modal.ref.current?.close?.();
    // A selection is a proof: no PDF/A and no page measuring (the rendition leaves them out).
    setRequest(selection === undefined ? { title: t("Stampa"), pdfA: true, lang } : { title: t("Stampa"), chapters: selection, front, back, lang });
  };
  const toggle = (id: string) =>
    setChosen((old) => {
      const next = new Set(old);
      if (next.has(id)) next.delete(id);
      else next.add(id);
      return next;
    });
  const scopes: Array<[Scope, string]> = [
    ["all", t("Tutta la tesi")],
    ["current", t("Solo il capitolo aperto")],
    ["chosen", t("Capitoli a scelta")],
  ];

  return (
    <dialog {...modal} className="print-dialog" aria-labelledby="print-title">
      <h2 id="print-title">{t("Stampa")}</h2>
      <p className="hint">
        {t("La stampa non è un’esportazione: non modifica la tesi e non entra nelle statistiche. Nella finestra di stampa puoi anche scegliere un intervallo di pagine.")}
      </p>
      <LanguageChooser value={lang} onChange={setLang} />
      <fieldset>
        {scopes.map(([value, label]) => (
          <label key={value}>
            <input type="radio" name="print-scope" checked={scope === value} onChange={() => setScope(value)} /> {label}
          </label>
        ))}
      </fieldset>
      {scope === "chosen" && (
        <ul className="print-chapters">
          {chapters.map((c) => (
            <li key={c.id}>
              <label>
                <input type="checkbox" checked={chosen.has(c.id)} onChange={() => toggle(c.id)} />{" "}
                {numbers[c.id] ? `${numbers[c.id]}. ${c.title}` : c.title}
              </label>
            </li>
          ))}
        </ul>
      )}
      {scope !== "all" && (
        <fieldset>
          <label>
            <input type="checkbox" checked={front} onChange={(e) => setFront(e.target.checked)} /> {t("Includi frontespizio, dedica e indice")}
          </label>
          <label>
            <input type="checkbox" checked={back} onChange={(e) => setBack(e.target.checked)} />{" "}
            {t("Includi bibliografia, collegamenti e ringraziamenti finali")}
          </label>
        </fieldset>
      )}
      <div className="actions">
        <button type="button" onClick={close}>
          {t("Annulla")}
        </button>
        <button type="button" className="primary print-start" disabled={selection !== undefined && selection.length === 0} onClick={start}>
          {t("Anteprima e stampa")}
        </button>
      </div>
    </dialog>
  );
}
