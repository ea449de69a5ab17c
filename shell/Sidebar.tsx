import { selectCurrentChapter } from "../core/thesisStore";
import { useThesis } from "../core/useThesis";
import { thesisStore } from "../core/store";
import { t } from "./i18n";
import { PanelButtons } from "./PanelButtons";
import { persistence } from "./persistence";

function SaveState() {
  const dirty = useThesis((s) => s.dirty);
  const filePath = useThesis((s) => s.filePath);
  const label = dirty ? t("Modifiche non salvate") : filePath ? t("Salvata") : t("Non ancora salvata");
  return (
    <div className="save-state">
      <span className="save-label">{label}</span>
      <button
        type="button"
        className={dirty || !filePath ? "primary" : ""}
        onClick={() => void persistence.saveThesis(false)}
      >
        {t("Salva")}
      </button>
    </div>
  );
}

function ChapterList() {
  const chapters = useThesis((s) => s.project?.chapters ?? []);
  const current = useThesis((s) => selectCurrentChapter(s)?.id ?? null);
  return (
    <nav aria-label={t("Capitoli")}>
      <h2>{t("Capitoli")}</h2>
      <ul className="chapter-list">
        {chapters.map((chapter) => (
          <li key={chapter.id}>
            <button
              type="button"
              aria-current={chapter.id === current ? "page" : undefined}
              onClick={() => thesisStore.getState().selectChapter(chapter.id)}
            >
              {chapter.title || t("Senza titolo")}
            </button>
          </li>
        ))}
      </ul>
    </nav>
  );
}

export function Sidebar() {
  const title = useThesis((s) => s.project?.meta.title ?? "");
  const frozen = useThesis((s) => s.project?.frozen != null);
  return (
    <aside className="sidebar">
      <input
        className="thesis-title"
        aria-label={t("Titolo della tesi")}
        placeholder={t("Tesi senza titolo")}
        value={title}
        readOnly={frozen}
        onChange={(event) => thesisStore.getState().updateMeta({ title: event.target.value })}
      />
      <SaveState />
      <ChapterList />
      <PanelButtons />
    </aside>
  );
}
