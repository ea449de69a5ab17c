// The files of an EPUB 3 package besides the text: navigation, style sheet,
// package document and container. Every value from the thesis is escaped.
import { documentLabel } from "../../core/labels";
import type { Thesis } from "../../core/thesisTypes";
import { fontChoice } from "../fontChoice";
import { documentCss } from "../print/documentCss";
import type { RenderContext } from "../print/renderContext";
import { documentDescription, documentTitle, isoSeconds } from "../export/exportContext";
import { xmlText as x } from "../export/xmlText";
import type { PackedImage } from "./packImages";

export type TextDirection = "ltr" | "rtl";

const XML = '<?xml version="1.0" encoding="UTF-8"?>\n';

export function contentXhtml(body: string, title: string, lang: string, dir: TextDirection): string {
  return (
    `${XML}<!DOCTYPE html>\n` +
    `<html xmlns="http://www.w3.org/1999/xhtml" xmlns:epub="http://www.idpf.org/2007/ops" lang="${x(lang)}" xml:lang="${x(lang)}" dir="${dir}">\n` +
    `<head><meta charset="UTF-8"/><title>${x(title)}</title><link rel="stylesheet" type="text/css" href="style.css"/></head>\n` +
    `<body class="fx-doc">${body}</body>\n</html>\n`
  );
}

/** The reader's table of contents: chapters and level-2 sections, then the bibliography. */
export function navXhtml(ctx: RenderContext, dir: TextDirection, bibliography: string | null): string {
  const entry = (level: number, href: string, number: string, title: string) =>
    `<li class="l${level}"><a href="content.xhtml#${href}">${number ? `${x(number)} ` : ""}${x(title.trim() || "Senza titolo")}</a></li>`;
  let items = "";
  for (const e of ctx.outline.list) {
    if (e.kind === "chapter") items += entry(1, `fx-${e.id}`, e.number, e.title);
    else if (e.kind === "section" && e.level === 2) items += entry(2, `fx-${e.id}`, e.number, e.title);
  }
  if (bibliography !== null) items += entry(1, "bibliografia", "", bibliography);
  const title = documentTitle(ctx.thesis.meta);
  // A reader's contents may not be empty: a thesis without chapters still opens at its text.
  if (items === "") items = `<li class="l1"><a href="content.xhtml">${x(title)}</a></li>`;
  const contents = documentLabel(ctx.lang, "contents");
  return (
    `${XML}<!DOCTYPE html>\n` +
    `<html xmlns="http://www.w3.org/1999/xhtml" xmlns:epub="http://www.idpf.org/2007/ops" lang="${x(ctx.lang)}" xml:lang="${x(ctx.lang)}" dir="${dir}">\n` +
    `<head><meta charset="UTF-8"/><title>${x(contents)}</title><link rel="stylesheet" type="text/css" href="style.css"/></head>\n<body>\n` +
    `<nav epub:type="toc" id="toc"><h1>${x(contents)}</h1><ol>${items}</ol></nav>\n` +
    `<nav epub:type="landmarks" hidden="hidden"><ol><li><a epub:type="bodymatter" href="content.xhtml">${x(title)}</a></li></ol></nav>\n` +
    "</body>\n</html>\n"
  );
}

export function styleCss(thesis: Thesis): string {
  return (
    // Readers take the direction from the text's `dir`; the EPUB profile of CSS forbids setting it.
    documentCss(thesis).replace(/^.*\bdirection:[^}]*}\n/gm, "") +
    "html, body { margin: 0; padding: 0; }\n" +
    `.fx-doc { font-family: ${fontChoice(thesis.meta.font).stack}; line-height: 1.6; }\n` +
    ".fx-chapter, .fx-ack, .fx-bib { page-break-before: always; break-before: page; margin-top: 2em; }\n" +
    ".fx-title-page { text-align: center; page-break-after: always; break-after: page; }\n" +
    "img { max-width: 100%; height: auto; }\n" +
    "figure { margin: 1em 0; }\n" +
    "figcaption { font-size: 0.85em; color: #555; text-align: center; }\n" +
    ".fx-fn-call { vertical-align: super; font-size: 0.75em; }\n" +
    ".fx-notes { font-size: 0.85em; border-top: 1px solid #ccc; margin-top: 2em; padding-top: 0.5em; }\n" +
    "nav ol { list-style: none; }\n" +
    "nav li.l2 { margin-left: 1.2em; }\n"
  );
}

export interface OpfInput {
  ctx: RenderContext;
  dir: TextDirection;
  images: readonly PackedImage[];
  uuid: string;
  now: number;
}

export function contentOpf({ ctx, dir, images, uuid, now }: OpfInput): string {
  const meta = ctx.thesis.meta;
  const optional = (tag: string, value: string) => (value.trim() === "" ? "" : `    <${tag}>${x(value.trim())}</${tag}>\n`);
  const description = documentDescription(meta);
  const manifestImages = images.map((img, i) => `    <item id="img${i + 1}" href="images/${img.name}" media-type="${x(img.mime)}"/>\n`).join("");
  return (
    XML +
    `<package xmlns="http://www.idpf.org/2007/opf" version="3.0" unique-identifier="pub-id" xml:lang="${x(ctx.lang)}" dir="${dir}">\n` +
    '  <metadata xmlns:dc="http://purl.org/dc/elements/1.1/">\n' +
    `    <dc:identifier id="pub-id">urn:uuid:${x(uuid)}</dc:identifier>\n` +
    `    <dc:title>${x(documentTitle(meta))}</dc:title>\n` +
    optional("dc:creator", meta.author) +
    `    <dc:language>${x(ctx.lang)}</dc:language>\n` +
    optional("dc:publisher", meta.university) +
    optional("dc:description", description) +
    `    <meta property="dcterms:modified">${isoSeconds(now)}</meta>\n` +
    "  </metadata>\n  <manifest>\n" +
    '    <item id="nav" href="nav.xhtml" media-type="application/xhtml+xml" properties="nav"/>\n' +
    '    <item id="content" href="content.xhtml" media-type="application/xhtml+xml"/>\n' +
    '    <item id="css" href="style.css" media-type="text/css"/>\n' +
    manifestImages +
    `  </manifest>\n  <spine page-progression-direction="${dir}">\n    <itemref idref="content"/>\n  </spine>\n</package>\n`
  );
}

export const CONTAINER_XML =
  XML +
  '<container version="1.0" xmlns="urn:oasis:names:tc:opendocument:xmlns:container">\n' +
  '  <rootfiles>\n    <rootfile full-path="OEBPS/content.opf" media-type="application/oebps-package+xml"/>\n  </rootfiles>\n</container>\n';
