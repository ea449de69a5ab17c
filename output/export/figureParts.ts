// Figures and attached PDF pages as the written formats need them: the image
// address and the words of the caption, taken the way the HTML builder takes them.
import { documentLabel } from "../../core/labels";
import type { EditorNode } from "../../core/thesisTypes";
import { plainId, positiveInt } from "../../editor/schema/attrs";
import { imageSrc } from "../../editor/schema/blockAtoms";
import { creditLine } from "../../editor/images/licences";
import type { RenderContext } from "../print/renderContext";

const str = (node: EditorNode, name: string): string => {
  const value = node.attrs?.[name];
  return typeof value === "string" ? value : "";
};

export interface FigureParts {
  /** The library image, else the figure's own absolute address; null when there is no picture. */
  src: string | null;
  /** "Fig. 2.3"; "Fig." without a number; empty for plain figures. */
  label: string;
  caption: string;
  /** Author, licence and source host, without the parentheses. */
  credit: string;
}

export function figureParts(node: EditorNode, ctx: RenderContext): FigureParts {
  const image = ctx.images.get(str(node, "imageId"));
  const own = imageSrc(node.attrs?.src);
  // A relative `src` is a block id in a translated view, never a picture.
  const src = imageSrc(image?.src) ?? (own !== null && /^[a-z][a-z0-9+.-]*:/i.test(own) ? own : null);
  const id = plainId(node.attrs?.id);
  const entry = id !== null && Object.hasOwn(ctx.outline.targets, id) ? ctx.outline.targets[id] : undefined;
  const label = node.attrs?.plain ? "" : (entry?.label ?? documentLabel(ctx.lang, "fig"));
  return { src, label, caption: str(node, "caption").trim(), credit: image ? creditLine(image) : "" };
}

/** "Fig. 2.3 — Caption (credit)", each part only when there is one. */
export function captionText(parts: FigureParts): string {
  let out = parts.label;
  if (parts.caption) out += `${out ? " — " : ""}${parts.caption}`;
  if (parts.credit) out += `${out ? " " : ""}(${parts.credit})`;
  return out;
}

export interface PdfPageParts {
  src: string | null;
  notice: string;
}

export function pdfPageParts(node: EditorNode, ctx: RenderContext): PdfPageParts {
  const page = positiveInt(node.attrs?.page, 1);
  const attachment = ctx.attachments.get(str(node, "attachmentId"));
  const original = documentLabel(ctx.lang, "attachedOriginal");
  if (!attachment) return { src: null, notice: original };
  const pageOf = documentLabel(ctx.lang, "pageOf").replace("{i}", String(page)).replace("{n}", String(attachment.pages));
  return {
    src: imageSrc(attachment.pageImages[page - 1]?.src),
    notice: `${original} · «${attachment.name}» · ${pageOf} · SHA-256 ${attachment.sha256.slice(0, 16)}`,
  };
}

export interface DataImage {
  /** "image/png". */
  mime: string;
  base64: string;
}

/** A Base64 data address of an image, split; null for anything else. */
export function dataImage(src: string | null): DataImage | null {
  if (src === null) return null;
  const m = /^data:(image\/[a-z0-9.+-]+)(?:;[a-z0-9=.-]+)*;base64,([A-Za-z0-9+/=\s]*)$/i.exec(src.trim());
  return m ? { mime: m[1]!.toLowerCase(), base64: m[2]!.replace(/\s+/g, "") } : null;
}
