import { ChapterEditor } from "../editor/view/ChapterEditor";
import { selectCurrentChapter } from "../core/thesisStore";
import { useThesis } from "../core/useThesis";

// One editor for as long as a thesis is open: switching chapters only replaces its content.
export function ChapterPane() {
  const hasChapter = useThesis((s) => selectCurrentChapter(s) !== null);
  return <main className="chapter-pane with-editor">{hasChapter && <ChapterEditor />}</main>;
}
