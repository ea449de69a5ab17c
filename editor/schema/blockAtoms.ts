// The thesis's block atoms: figures, attached PDF pages and survey reports.
import { Node } from "@tiptap/core";
import {
  DEFAULT_FIGURE_WIDTH,
  dataIdAttr,
  figureWidth,
  plainId,
  positiveInt,
  textOr,
  translationAttrs,
} from "./attrs";

export interface FigureAttrs {
  id?: string | null;
  imageId?: string | null;
  src?: string | null;
  caption?: string;
  width?: number;
}

export interface SurveyReportAttrs {
  id?: string | null;
  surveyId: string;
  reportId?: string | null;
}

declare module "@tiptap/core" {
  interface Commands<ReturnType> {
    figure: { insertFigure: (attrs: FigureAttrs) => ReturnType };
    pdfPage: { insertPdfPages: (attachmentId: string, pages: readonly number[]) => ReturnType };
    surveyReport: { insertSurveyReport: (attrs: SurveyReportAttrs) => ReturnType };
  }
}

const blockAtom = { group: "block", atom: true, selectable: true, draggable: true } as const;

/**
 * An image address that may be shown: web, embedded data images, blobs, or a
 * relative address (which in the translated view is the source block's id).
 */
export function imageSrc(value: unknown): string | null {
  if (typeof value !== "string" || value.trim() === "") return null;
  const v = value.trim();
  const scheme = /^([a-z][a-z0-9+.-]*):/i.exec(v.replace(/[\u0000-\u0020]/g, ""));
  if (!scheme) return /^[^<>"]*$/.test(v) ? v : null;
  const name = scheme[1]!.toLowerCase();
  if (name === "http" || name === "https" || name === "blob" || name === "app") return v;
  return name === "data" && /^data:image\/(png|jpe?g|gif|webp|avif|bmp);/i.test(v) ? v : null;
}

function figureImage(el: HTMLElement): HTMLElement | null {
  return el.tagName === "IMG" ? el : el.querySelector("img");
}

function readCaption(el: HTMLElement): string {
  const img = figureImage(el);
  const alt = img?.getAttribute("alt")?.trim();
  if (alt) return alt;
  if (el.tagName === "IMG") return el.getAttribute("title")?.trim() ?? "";
  return el.querySelector("figcaption")?.textContent?.trim() ?? "";
}

export const Figure = Node.create({
  name: "figure",
  ...blockAtom,

  addAttributes() {
    return {
      id: dataIdAttr("id"),
      imageId: dataIdAttr("imageId", "image-id"),
      src: {
        default: null,
        parseHTML: (el) => imageSrc(figureImage(el)?.getAttribute("src")),
        rendered: false,
      },
      caption: { default: "", parseHTML: readCaption, rendered: false },
      width: {
        default: DEFAULT_FIGURE_WIDTH,
        parseHTML: (el) => figureWidth(el.getAttribute("data-width")),
        renderHTML: (attrs) => ({ "data-width": String(figureWidth(attrs.width)) }),
      },
      ...translationAttrs(false),
    };
  },

  parseHTML() {
    return [
      { tag: "figure[data-figure]" },
      { tag: "figure", getAttrs: (el) => (el.querySelector("img") ? null : false) },
      { tag: "img[src]" },
    ];
  },

  renderHTML({ node, HTMLAttributes }) {
    const caption = textOr(node.attrs.caption, "");
    const src = imageSrc(node.attrs.src);
    return [
      "figure",
      { "data-figure": "", ...HTMLAttributes },
      ["img", src === null ? { alt: caption } : { src, alt: caption }],
      ["figcaption", {}, caption],
    ];
  },

  addCommands() {
    return {
      insertFigure:
        (attrs) =>
        ({ commands }) =>
          commands.insertContent({ type: this.name, attrs: { ...attrs, caption: attrs.caption ?? "" } }),
    };
  },
});

export const PdfPage = Node.create({
  name: "pdfPage",
  ...blockAtom,

  addAttributes() {
    return {
      id: dataIdAttr("id"),
      attachmentId: dataIdAttr("attachmentId", "attachment"),
      page: {
        default: 1,
        parseHTML: (el) => positiveInt(el.getAttribute("data-page"), 1),
        renderHTML: (attrs) => ({ "data-page": String(positiveInt(attrs.page, 1)) }),
      },
      ...translationAttrs(true),
    };
  },

  parseHTML() {
    return [{ tag: "div[data-pdf-page]" }];
  },

  renderHTML({ HTMLAttributes }) {
    return ["div", { "data-pdf-page": "", ...HTMLAttributes }];
  },

  addCommands() {
    return {
      insertPdfPages:
        (attachmentId, pages) =>
        ({ commands }) => {
          const valid = pages.filter((p) => Number.isInteger(p) && p >= 1);
          if (plainId(attachmentId) === null || valid.length === 0) return false;
          return commands.insertContent(valid.map((page) => ({ type: this.name, attrs: { attachmentId, page } })));
        },
    };
  },
});

export const SurveyReport = Node.create({
  name: "surveyReport",
  ...blockAtom,

  addAttributes() {
    return {
      id: dataIdAttr("id"),
      surveyId: dataIdAttr("surveyId", "survey"),
      reportId: dataIdAttr("reportId", "report"),
      ...translationAttrs(true),
    };
  },

  parseHTML() {
    return [{ tag: "div[data-survey-report]" }];
  },

  renderHTML({ HTMLAttributes }) {
    return ["div", { "data-survey-report": "", ...HTMLAttributes }];
  },

  addCommands() {
    return {
      insertSurveyReport:
        (attrs) =>
        ({ commands }) =>
          plainId(attrs.surveyId) !== null && commands.insertContent({ type: this.name, attrs: { ...attrs } }),
    };
  },
});
