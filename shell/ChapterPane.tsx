import { ChapterEditor } from "../editor/view/ChapterEditor";
import { selectCurrentChapter } from "../core/thesisStore";
import { useThesis, useThesisStore } from "../core/useThesis";
import { t } from "../base/i18n";
import { useSettings } from "./appSettings";
import { useProofreading } from "./proofreading";
import { ApprovedBanner } from "../review/ApprovedBanner";
import { FrozenBanner } from "../review/FrozenBanner";
import { confirmWithPassword, review } from "./review";

// The screen's heading for those who move by headings; the title field shows it to everyone else.
function ScreenHeading() {
  const title = useThesis((s) => s.project?.meta.title ?? "");
  return <h1 className="visually-hidden">{title || t("Tesi senza titolo")}</h1>;
}

// One editor for as long as a thesis is open: switching chapters only replaces its content.
export function ChapterPane() {
  const hasChapter = useThesis((s) => selectCurrentChapter(s) !== null);
  const nativeSpelling = useSettings((s) => s.settings.spellcheck === "native");
  const { extensions, popover } = useProofreading(useThesisStore());
  return (
    <main className="chapter-pane with-editor">
      <ScreenHeading />
      <FrozenBanner />
      <ApprovedBanner review={review} confirm={confirmWithPassword} />
      {hasChapter && <ChapterEditor nativeSpelling={nativeSpelling} extensions={extensions} />}
      {popover}
    </main>
  );
}
