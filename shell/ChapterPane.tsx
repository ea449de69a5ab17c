import { selectCurrentChapter } from "../core/thesisStore";
import { useThesis } from "../core/useThesis";
import { t } from "./i18n";
import { PlainChapterEditor } from "./PlainChapterEditor";

export function ChapterPane() {
  const frozen = useThesis((s) => s.project?.frozen != null);
  const chapter = useThesis(selectCurrentChapter);
  return (
    <main className="chapter-pane">
      {chapter && (
        <>
          <h1 className="chapter-title">{chapter.title || t("Senza titolo")}</h1>
          <PlainChapterEditor key={chapter.id} chapter={chapter} readOnly={frozen} />
        </>
      )}
    </main>
  );
}
