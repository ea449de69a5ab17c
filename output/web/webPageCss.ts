// The page's own look around the thesis text: a reading column, a side bar
// with the contents that becomes a drawer on narrow screens (hidden, so its
// links take no keyboard focus while closed), light and dark
// colours (or the sheet colour the student carries into exports), and print.
import type { PaperTheme } from "../../editor/paperTheme";

const ACCENT = "#16A34A";
const TINT = (alpha: number) => `rgba(22, 163, 74, ${alpha})`;

function colours(palette: PaperTheme | null): string {
  if (palette) {
    return (
      `:root { --bg: ${palette.bg}; --text: ${palette.text}; --muted: ${palette.muted}; --line: ${palette.line}; --accent: ${ACCENT}; ` +
      `color-scheme: ${palette.dark ? "dark" : "light"}; }\n`
    );
  }
  return (
    `:root { --bg: #fdfcf8; --text: #1a1a1a; --muted: #666; --line: #e6e2d6; --accent: ${ACCENT}; color-scheme: light dark; }\n` +
    "@media (prefers-color-scheme: dark) {\n" +
    "  :root { --bg: #16181d; --text: #e9e7e1; --muted: #9a9890; --line: #2c2f36; }\n" +
    "  .fx-doc img { filter: brightness(0.92); }\n}\n"
  );
}

const SYSTEM_SANS = "system-ui, -apple-system, 'Segoe UI', Roboto, sans-serif";

const RULES = `
html, body { margin: 0; padding: 0; }
body { background: var(--bg); color: var(--text); }
main.fx-doc { font-size: clamp(17px, 1.1vw + 10px, 20px); line-height: 1.7; color: var(--text); }
.layout { display: grid; grid-template-columns: 290px minmax(0, 1fr); max-width: 1220px; margin: 0 auto; }
.side { position: sticky; top: 0; height: 100vh; overflow-y: auto; box-sizing: border-box; padding: 40px 24px; border-inline-end: 1px solid var(--line); font: 14px/1.45 ${SYSTEM_SANS}; background: var(--bg); }
.side h2 { font-size: 15px; margin: 0 0 4px; }
.side .by { color: var(--muted); margin: 0 0 16px; }
.side ul { list-style: none; margin: 0; padding: 0; }
.side a { display: block; padding: 5px 8px; border-radius: 6px; color: inherit; text-decoration: none; }
.side .l1 { margin-top: 10px; font-weight: 600; }
.side .l2 a { padding-inline-start: 22px; color: var(--muted); font-size: 13px; }
.side a span { color: var(--accent); }
.side a.on, .side a:hover { background: ${TINT(0.12)}; }
main.fx-doc { padding: 64px clamp(20px, 6vw, 90px) 120px; max-width: 820px; min-width: 0; }
.fx-title-page { min-height: 80vh; padding-bottom: 60px; border-bottom: 1px solid var(--line); margin-bottom: 80px; }
.fx-dedication { padding: 40px 0 80px; }
.fx-toc { display: none; }
.fx-chapter, .fx-ack, .fx-bib { border-top: 1px solid var(--line); padding-top: 40px; margin-top: 60px; }
.fx-notes { color: var(--muted); }
.fx-notes li:target, .fx-bib-list li:target { background: ${TINT(0.14)}; }
.fx-doc a, .fx-chapter-kicker { color: var(--accent); }
.fx-doc a.fx-cite { color: inherit; text-decoration: none; }
.fx-bib { font-size: 0.92em; }
.fx-doc .fx-xref { text-decoration: underline dotted; }
.fx-video { aspect-ratio: 16 / 9; margin: 1.4em 0; }
.fx-video iframe { width: 100%; height: 100%; border: 0; border-radius: 8px; }
.fx-credit, .fx-pdf-note { color: var(--muted); }
.fx-doc img { border-radius: 4px; }
.colophon { margin-top: 100px; color: var(--muted); font: 13px/1.5 ${SYSTEM_SANS}; }
.menu { display: none; }
@media (max-width: 900px) {
  .layout { display: block; }
  .side { position: fixed; top: 0; bottom: 0; left: 0; width: 70%; height: auto; z-index: 10; transform: translateX(-100%); visibility: hidden; transition: transform 0.25s, visibility 0.25s; }
  body.open .side { transform: none; visibility: visible; box-shadow: 0 0 40px rgba(0, 0, 0, 0.25); }
  .menu { display: block; position: fixed; top: 12px; left: 12px; z-index: 11; padding: 8px 12px; font: 14px ${SYSTEM_SANS}; color: var(--text); background: var(--bg); border: 1px solid var(--line); border-radius: 8px; }
  .fx-people { flex-direction: column; }
  .fx-candidate { text-align: start; }
}
@media print {
  .side, .menu { display: none; }
  .layout { display: block; max-width: none; }
  main.fx-doc { max-width: none; padding: 0; }
}
`;

export function webPageCss(palette: PaperTheme | null): string {
  return colours(palette) + RULES.trimStart();
}
