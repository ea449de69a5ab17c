// The review log at the foot of the review dialog, newest first, and its PDF.
import { useState } from "react";
import { t } from "../base/i18n";
import { errorText } from "../base/log";
import type { FileBridge } from "../core/fileBridge";
import { useThesis, useThesisStore } from "../core/useThesis";
import { exportReviewLogPdf } from "./reviewLogPdf";
import { logKindLabel } from "./reviewState";
import { localTime, logFileName } from "./reviewView";

const NO_ENTRIES: never[] = [];

export function ReviewLogSection({ files, now = () => Date.now() }: { files: Pick<FileBridge, "saveFile">; now?: () => number }) {
  const store = useThesisStore();
  const log = useThesis((s) => s.project?.reviewLog ?? NO_ENTRIES);
  const [shown, setShown] = useState(false);
  const [error, setError] = useState<string | null>(null);

  const exportPdf = async () => {
    const thesis = store.getState().project;
    if (!thesis) return;
    setError(null);
    try {
      const data = await exportReviewLogPdf(thesis, { now: now(), formatTime: localTime });
      await files.saveFile({ defaultName: logFileName(thesis.meta.title), filters: [{ name: "PDF", extensions: ["pdf"] }], data, mime: "application/pdf" });
    } catch (failure) {
      setError(t(errorText(failure)));
    }
  };

  return (
    <section className="review-log">
      <button type="button" className="link" aria-expanded={shown} onClick={() => setShown(!shown)}>
        {shown ? t("Nascondi il registro") : t("Mostra il registro ({n})", { n: log.length })}
      </button>
      {shown && (
        <>
          {log.length === 0 ? (
            <p className="hint">{t("Nessun evento registrato.")}</p>
          ) : (
            <ul className="review-log-entries">
              {log
                .map((entry, index) => (
                  <li key={index}>
                    <time dateTime={new Date(entry.at).toISOString()}>{localTime(entry.at)}</time> {logKindLabel(entry.kind)}
                    {entry.detail ? ` — ${entry.detail}` : ""}
                  </li>
                ))
                .reverse()}
            </ul>
          )}
          {log.length > 0 && (
            <button type="button" onClick={() => void exportPdf()}>
              {t("Esporta il registro in PDF")}
            </button>
          )}
          {error && (
            <p className="error" role="alert">
              {error}
            </p>
          )}
        </>
      )}
    </section>
  );
}
