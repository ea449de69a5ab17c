// The sheet around the chapter text: paper, margins, font and colours of the
// thesis, the running header and footer, the chapter's kicker and title.
import { useMemo, type CSSProperties, type ReactNode } from "react";
import { selectCurrentChapter } from "../../core/thesisStore";
import { useThesis, useThesisStore } from "../../core/useThesis";
import { t } from "../../base/i18n";
import { chapterLabel } from "../chapterLabel";
import { chapterStartPage, pageBands, pageLook } from "./pageLayout";
import { onEnter } from "../../core/ui/onEnter";

function Band({ kind, texts }: { kind: "header" | "footer"; texts: [string, string, string] }) {
  return (
    <div className={`page-band page-${kind}`} aria-hidden="true">
      {texts.map((text, i) => (
        <span key={i}>{text}</span>
      ))}
    </div>
  );
}

export interface ChapterPageProps {
  zoom: number;
  readOnly: boolean;
  /** Moves the cursor into the text, at its start. */
  onEnterText: () => void;
  children: ReactNode;
}

// Typing hands a new chapter (and so a new thesis) to the store after every pause:
// the sheet reads only what it shows, so it redraws when one of those changes.
export function ChapterPage({ zoom, readOnly, onEnterText, children }: ChapterPageProps) {
  const thesisStore = useThesisStore();
  const meta = useThesis((s) => s.project?.meta);
  const layout = useThesis((s) => s.project?.layout);
  const chapterId = useThesis((s) => selectCurrentChapter(s)?.id ?? null);
  const title = useThesis((s) => selectCurrentChapter(s)?.title ?? "");
  const startPage = useThesis((s) => (s.project && chapterId ? chapterStartPage(s.project, chapterId) : 1));
  const viewLang = useThesis((s) => s.viewLang);
  const number = useThesis((s) => (chapterId ? (s.outline.chapterNumber[chapterId] ?? "") : ""));
  const lang = viewLang ?? meta?.languages.primary ?? "it";
  const look = useMemo(() => (meta && layout ? pageLook({ meta, layout }, lang) : null), [meta, layout, lang]);
  const bands = useMemo(
    () => (meta && layout ? pageBands({ meta, layout }, { title }, number, startPage) : null),
    [meta, layout, title, number, startPage],
  );
  if (!look || !bands || chapterId === null || !meta) return null;

  const [top, right, bottom, left] = look.padding;
  const style = {
    width: `${look.widthCm}cm`,
    padding: `${top}cm ${right}cm ${bottom}cm ${left}cm`,
    fontFamily: look.fontStack,
    fontSize: `${look.fontSizePt}pt`,
    lineHeight: String(look.lineHeight),
    background: look.theme.bg,
    color: look.theme.text,
    zoom,
    "--paper-muted": look.theme.muted,
    "--paper-link": look.theme.link,
    "--paper-line": look.theme.line,
    "--band-top": `${top / 2.6}cm`,
    "--margin-right": `${right}cm`,
    "--margin-left": `${left}cm`,
    "--band-bottom": `${bottom / 2.6}cm`,
  } as CSSProperties;

  return (
    <article className={`chapter-page${look.theme.dark ? " dark-paper" : ""}`} style={style} dir={look.dir} lang={lang}>
      {bands.header ? (
        <Band kind="header" texts={bands.header} />
      ) : bands.headerHidden ? (
        <div className="page-band page-header hint">{t("Intestazione dalla seconda pagina del capitolo")}</div>
      ) : null}
      <div className="chapter-kicker">{number ? chapterLabel(meta.languages.primary, number) : t("Capitolo non numerato")}</div>
      <input
        className="chapter-title-field"
        value={title}
        placeholder={t("Titolo del capitolo")}
        aria-label={t("Titolo del capitolo")}
        readOnly={readOnly}
        onChange={(event) => thesisStore.getState().updateChapter(chapterId, { title: event.target.value })}
        onKeyDown={onEnter(onEnterText)}
      />
      {children}
      <Band kind="footer" texts={bands.footer} />
    </article>
  );
}
