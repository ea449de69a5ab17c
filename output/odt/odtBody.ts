// The thesis's editor nodes as OpenDocument text: paragraphs, headings with
// their outline numbers, lists, quotes, real footnotes, figures with their
// pictures stored in the package. Every text is escaped XML.
import type { StyledRun } from "../../core/derived";
import { base64ToBytes } from "../../core/bytes";
import { documentLabel } from "../../core/labels";
import type { EditorMark, EditorNode } from "../../core/thesisTypes";
import { figureWidth, positiveInt, textAlign } from "../../editor/schema/attrs";
import { webAddress } from "../print/markup";
import type { RenderContext } from "../print/renderContext";
import { captionText, dataImage, figureParts, pdfPageParts } from "../export/figureParts";
import { xmlText } from "../export/xmlText";
import { attrText, childrenOf, headingNumber, inTextCitation, numberedNote, xrefLabel } from "../export/nodeRefs";
import { aspectRatio } from "./imageSize";

export interface OdtPicture {
  /** "Pictures/img-1.png". */
  path: string;
  mime: string;
  bytes: Uint8Array;
  /** Height ÷ width. */
  ratio: number;
}

export interface OdtState {
  ctx: RenderContext;
  pictures: OdtPicture[];
  byData: Map<string, OdtPicture>;
  frames: number;
}

export function newOdtState(ctx: RenderContext): OdtState {
  return { ctx, pictures: [], byData: new Map(), frames: 0 };
}

// Picture types the office suite reads.
const OFFICE_IMAGES: ReadonlySet<string> = new Set(["image/png", "image/jpeg", "image/gif", "image/webp", "image/bmp", "image/svg+xml"]);

const TEXT_WIDTH_CM = 16.5;

/** Escaped text with tabs, runs of spaces and line breaks in their OpenDocument form (plain XML would fold them). */
export function odtText(text: string): string {
  return xmlText(text)
    .replace(/\r\n?|\n/g, "<text:line-break/>")
    .replace(/\t/g, "<text:tab/>")
    .replace(/ {2,}/g, (run) => ` <text:s text:c="${run.length - 1}"/>`);
}

export function odtRuns(runs: readonly StyledRun[]): string {
  return runs.map((run) => (run.i ? `<text:span text:style-name="T_i">${odtText(run.t)}</text:span>` : odtText(run.t))).join("");
}

export const paragraph = (style: string, content = "") => (content === "" ? `<text:p text:style-name="${style}"/>` : `<text:p text:style-name="${style}">${content}</text:p>`);

const MARK_STYLES: Readonly<Record<string, string>> = { bold: "T_b", italic: "T_i", underline: "T_u", strike: "T_s" };

function markXml(inner: string, mark: EditorMark): string {
  const style = MARK_STYLES[mark.type];
  if (style) return `<text:span text:style-name="${style}">${inner}</text:span>`;
  if (mark.type === "link") {
    const url = webAddress(mark.attrs?.href);
    return url === null ? inner : `<text:a xlink:type="simple" xlink:href="${xmlText(url)}">${inner}</text:a>`;
  }
  return inner;
}

function note(id: string, number: number, body: string): string {
  return (
    `<text:note text:id="ftn${xmlText(id)}" text:note-class="footnote"><text:note-citation>${number}</text:note-citation>` +
    `<text:note-body>${paragraph("Footnote", body)}</text:note-body></text:note>`
  );
}

export function inline(node: EditorNode, st: OdtState): string {
  const { ctx } = st;
  switch (node.type) {
    case "text": {
      let out = odtText(typeof node.text === "string" ? node.text : "");
      for (const mark of node.marks ?? []) out = markXml(out, mark);
      return out;
    }
    case "hardBreak":
      return "<text:line-break/>";
    case "anchor":
      return "";
    case "xref":
      return odtText(xrefLabel(node, ctx) ?? `[${documentLabel(ctx.lang, "brokenRef")}]`);
    case "footnote":
    case "cite": {
      const numbered = numberedNote(node, ctx);
      if (numbered) {
        const entry = ctx.noteById.get(numbered.id);
        return note(numbered.id, numbered.number, entry ? odtRuns(entry.text) : odtText(attrText(node, "text")));
      }
      const cite = inTextCitation(node, ctx);
      return cite ? odtRuns(cite) : "";
    }
    default:
      return childrenOf(node).map((child) => inline(child, st)).join("");
  }
}

function picture(src: string | null, st: OdtState): OdtPicture | null {
  const data = dataImage(src);
  if (data === null || !OFFICE_IMAGES.has(data.mime)) return null;
  const known = st.byData.get(src!);
  if (known) return known;
  let bytes: Uint8Array;
  try {
    bytes = base64ToBytes(data.base64);
  } catch {
    return null;
  }
  const subtype = data.mime.replace(/^image\//, "").replace(/\+xml$/, "");
  const pic: OdtPicture = { path: `Pictures/img-${st.pictures.length + 1}.${subtype}`, mime: data.mime, bytes, ratio: aspectRatio(bytes) };
  st.pictures.push(pic);
  st.byData.set(src!, pic);
  return pic;
}

/** A centred paragraph holding the picture as a character; an empty centred paragraph without one. */
export function framePara(src: string | null, widthPercent: number, st: OdtState): string {
  const pic = picture(src, st);
  if (pic === null) return paragraph("P_center");
  const width = (TEXT_WIDTH_CM * Math.min(100, Math.max(10, widthPercent))) / 100;
  const name = `Figura${++st.frames}`;
  return paragraph(
    "P_center",
    `<draw:frame draw:style-name="fr1" draw:name="${name}" text:anchor-type="as-char" svg:width="${width.toFixed(3)}cm" svg:height="${(width * pic.ratio).toFixed(3)}cm" draw:z-index="0">` +
      `<draw:image xlink:href="${pic.path}" xlink:type="simple" xlink:show="embed" xlink:actuate="onLoad"/></draw:frame>`,
  );
}

const ALIGN_STYLES: Readonly<Record<string, string>> = { left: "P_left", center: "P_center", right: "P_right", justify: "P_justify" };

function list(node: EditorNode, st: OdtState, ordered: boolean): string {
  const start = positiveInt(node.attrs?.start, 1);
  const items = childrenOf(node)
    .map((item, i) => {
      const startAt = ordered && i === 0 && start !== 1 ? ` text:start-value="${start}"` : "";
      return `<text:list-item${startAt}>${childrenOf(item).map((child) => blocks(child, st)).join("") || paragraph("Standard")}</text:list-item>`;
    })
    .join("");
  return items === "" ? "" : `<text:list text:style-name="${ordered ? "L_number" : "L_bullet"}">${items}</text:list>`;
}

export function blocks(node: EditorNode, st: OdtState): string {
  const { ctx } = st;
  switch (node.type) {
    case "paragraph": {
      const align = textAlign(node.attrs?.textAlign);
      return paragraph(align === null ? "Standard" : ALIGN_STYLES[align]!, inline(node, st));
    }
    case "heading": {
      const level = node.attrs?.level === 3 ? 3 : 2;
      const number = headingNumber(node, ctx);
      return `<text:h text:style-name="Heading_${level}" text:outline-level="${level}">${number ? `${odtText(number)} ` : ""}${inline(node, st)}</text:h>`;
    }
    case "bulletList":
      return list(node, st, false);
    case "orderedList":
      return list(node, st, true);
    case "blockquote":
      return childrenOf(node)
        .map((child) => (child.type === "paragraph" || child.type === "heading" ? paragraph("Quote", inline(child, st)) : blocks(child, st)))
        .join("");
    case "horizontalRule":
      return paragraph("HR");
    case "figure": {
      const parts = figureParts(node, ctx);
      const caption = captionText(parts);
      return framePara(parts.src, figureWidth(node.attrs?.width), st) + (caption ? paragraph("Caption", odtText(caption)) : "");
    }
    case "pdfPage": {
      const parts = pdfPageParts(node, ctx);
      return (parts.src === null ? "" : framePara(parts.src, 100, st)) + paragraph("Caption", odtText(parts.notice));
    }
    case "youtube": {
      const src = attrText(node, "src");
      const url = webAddress(src);
      const shown = odtText(url ?? src);
      const link = url === null ? shown : `<text:a xlink:type="simple" xlink:href="${xmlText(url)}">${shown}</text:a>`;
      return paragraph("Standard", `▶ ${odtText(documentLabel(ctx.lang, "video"))}: ${link}`);
    }
    default:
      return childrenOf(node).map((child) => blocks(child, st)).join("");
  }
}
