// The thesis as an OpenDocument text for LibreOffice and OpenOffice, written
// node by node: title page, front matter, chapters with real footnotes,
// bibliography. The context is built in `web` mode only for its outline and notes.
import { documentLabel } from "../../core/labels";
import type { Chapter } from "../../core/thesisTypes";
import { chapterLabel } from "../../editor/chapterLabel";
import { bibliographyTitle, buildBibliography } from "../../citations/styles";
import { isRightToLeftLang } from "../print/direction";
import type { RenderContext } from "../print/renderContext";
import { documentTitle, exportContext, isoSeconds } from "../export/exportContext";
import type { ExportInput } from "../export/fileFormats";
import { xmlText as x } from "../export/xmlText";
import { zipPackage } from "../export/zipPackage";
import { textBlocks } from "../export/nodeRefs";
import { blocks, newOdtState, odtRuns, odtText, paragraph, type OdtPicture, type OdtState } from "./odtBody";
import { CONTENT_STYLES, ODT_NAMESPACES, XML_HEAD, stylesXml } from "./odtStyles";

export const ODT_MIME = "application/vnd.oasis.opendocument.text";

const has = (text: string) => text.trim() !== "";
const PAGE_BREAK = paragraph("PageBreak");
const heading1 = (text: string) => `<text:h text:style-name="Heading_1" text:outline-level="1">${odtText(text)}</text:h>`;
const textParagraphs = (text: string, style: string) => textBlocks(text).map((lines) => paragraph(style, lines.map(odtText).join("<text:line-break/>"))).join("");

function titlePage(ctx: RenderContext): string {
  const meta = ctx.thesis.meta;
  const L = (key: Parameters<typeof documentLabel>[1]) => documentLabel(ctx.lang, key);
  const centred = (text: string) => (has(text) ? paragraph("P_center", odtText(text.trim())) : "");
  const labelled = (label: string, value: string) => (has(value) ? paragraph("P_center", odtText(`${label} ${value.trim()}`)) : "");
  let candidate = "";
  if (has(meta.author)) {
    const id = has(meta.studentId) ? ` — ${L("studentId")} ${meta.studentId.trim()}` : "";
    candidate = paragraph("P_center", odtText(`${L("candidate")} ${meta.author.trim()}${id}`));
  }
  return (
    paragraph("P_center") +
    centred(meta.university) +
    centred(meta.department) +
    labelled(L("degreeIn"), meta.degree) +
    paragraph("P_center") +
    centred(meta.thesisType) +
    paragraph("Title", odtText(documentTitle(meta))) +
    (has(meta.subtitle) ? paragraph("Subtitle", odtText(meta.subtitle.trim())) : "") +
    paragraph("P_center") +
    labelled(L("supervisor"), meta.supervisor) +
    labelled(L("coSupervisor"), meta.coSupervisor) +
    candidate +
    labelled(L("academicYear"), meta.academicYear) +
    PAGE_BREAK
  );
}

function chapterXml(chapter: Chapter, st: OdtState, first: boolean): string {
  const number = st.ctx.outline.chapterNumber[chapter.id] ?? "";
  const kicker = number ? paragraph("ChapterKicker", odtText(chapterLabel(st.ctx.lang, number))) : "";
  return (first ? "" : PAGE_BREAK) + kicker + heading1(chapter.title) + blocks(chapter.content, st);
}

function bodyXml(st: OdtState): string {
  const { ctx } = st;
  const meta = ctx.thesis.meta;
  const ack = documentLabel(ctx.lang, "acknowledgements");
  let out = titlePage(ctx);
  if (has(meta.dedication)) out += textParagraphs(meta.dedication, "P_right") + PAGE_BREAK;
  if (meta.acknowledgementsPosition === "start" && has(meta.acknowledgements)) out += heading1(ack) + textParagraphs(meta.acknowledgements, "Standard") + PAGE_BREAK;
  ctx.thesis.chapters.forEach((chapter, i) => {
    out += chapterXml(chapter, st, i === 0);
  });
  const bibliography = buildBibliography(ctx.thesis, ctx.notes);
  if (bibliography.length > 0) {
    out += PAGE_BREAK + heading1(bibliographyTitle(ctx.thesis)) + bibliography.map((item) => paragraph("Biblio", odtRuns(item.runs))).join("");
  }
  // Closing thanks start their own page; a break after them would only leave an empty last page.
  if (meta.acknowledgementsPosition !== "start" && has(meta.acknowledgements)) out += PAGE_BREAK + heading1(ack) + textParagraphs(meta.acknowledgements, "Standard");
  return out;
}

function metaXml(ctx: RenderContext, now: number): string {
  const meta = ctx.thesis.meta;
  const author = meta.author.trim();
  return (
    XML_HEAD +
    `<office:document-meta ${ODT_NAMESPACES} office:version="1.3"><office:meta>` +
    `<meta:generator>Folium</meta:generator><dc:title>${x(documentTitle(meta))}</dc:title>` +
    (author ? `<meta:initial-creator>${x(author)}</meta:initial-creator><dc:creator>${x(author)}</dc:creator>` : "") +
    `<dc:language>${x(ctx.lang)}</dc:language><dc:date>${isoSeconds(now)}</dc:date>` +
    "</office:meta></office:document-meta>"
  );
}

function manifestXml(pictures: readonly OdtPicture[]): string {
  const entry = (path: string, mime: string, version = "") => `<manifest:file-entry manifest:full-path="${path}"${version} manifest:media-type="${x(mime)}"/>`;
  return (
    XML_HEAD +
    '<manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0" manifest:version="1.3">' +
    entry("/", ODT_MIME, ' manifest:version="1.3"') +
    entry("content.xml", "text/xml") +
    entry("styles.xml", "text/xml") +
    entry("meta.xml", "text/xml") +
    pictures.map((pic) => entry(pic.path, pic.mime)).join("") +
    "</manifest:manifest>"
  );
}

export async function exportOdt(input: ExportInput, now: () => number = Date.now): Promise<Uint8Array> {
  const ctx = exportContext(input, "web");
  const st = newOdtState(ctx);
  const content = XML_HEAD + `<office:document-content ${ODT_NAMESPACES} office:version="1.3">${CONTENT_STYLES}<office:body><office:text>${bodyXml(st)}</office:text></office:body></office:document-content>`;
  const time = now();
  const styles = stylesXml({
    lang: ctx.lang,
    sans: ctx.thesis.meta.font === "inter",
    rightToLeft: isRightToLeftLang(ctx.lang),
    notesRestart: ctx.thesis.meta.notesRestart,
  });
  return zipPackage(
    ODT_MIME,
    [
      { path: "META-INF/manifest.xml", data: manifestXml(st.pictures) },
      { path: "content.xml", data: content },
      { path: "styles.xml", data: styles },
      { path: "meta.xml", data: metaXml(ctx, time) },
      ...st.pictures.map((pic) => ({ path: pic.path, data: pic.bytes })),
    ],
    time,
  );
}
