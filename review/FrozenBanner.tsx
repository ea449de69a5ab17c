// Above the page of a frozen thesis: since when it is read-only, and the way out.
import { t } from "../base/i18n";
import { useThesis, useThesisStore } from "../core/useThesis";
import "./review.css";
import { longTime } from "./reviewView";

export function FrozenBanner() {
  const store = useThesisStore();
  const at = useThesis((s) => s.project?.frozen?.at ?? null);
  if (at === null) return null;
  return (
    <div className="frozen-banner" role="status">
      <span>{t("Tesi congelata per la tipografia il {date}: sola lettura.", { date: longTime(at) })}</span>
      <button type="button" onClick={() => store.getState().openDialog("unfreeze")}>
        {t("Scongela…")}
      </button>
    </div>
  );
}
