// The document model's extension list: what import, HTML round trips and the
// stored-document schema use, and the first part of the chapter editor.
import type { AnyExtension, Node as TiptapNode, NodeViewRenderer } from "@tiptap/core";
import { newId as makeId } from "../../core/ids";
import { Figure, PdfPage, SurveyReport } from "./blockAtoms";
import { BlockAttributes } from "./blockAttributes";
import { ContentGuard } from "./contentGuard";
import { Anchor, Cite, Footnote, Xref } from "./inlineAtoms";
import { PasteImages, type PasteImagesHook } from "./pasteHandling";
import { standardKit } from "./standardKit";
import { UniqueIds } from "./uniqueIds";
import { YoutubeVideo } from "./youtubeNode";

export type AtomName = "anchor" | "xref" | "cite" | "footnote" | "figure" | "pdfPage" | "surveyReport" | "youtube";

export interface SchemaOptions {
  /** On-screen views for the atoms, given by the view layer. */
  nodeViews?: Partial<Record<AtomName, NodeViewRenderer>>;
  /** The identifier source; tests pass a predictable one. */
  newId?: () => string;
  /** Receives image files pasted into the editor; the rest of that paste is dropped. */
  onPasteImages?: PasteImagesHook;
}

function withView(node: TiptapNode, views: SchemaOptions["nodeViews"]): TiptapNode {
  const view = views?.[node.name as AtomName];
  return view ? node.extend({ addNodeView: () => view }) : node;
}

/** The document model: what import and HTML round trips use, and the first part of the chapter editor. */
export function baseExtensions(options: SchemaOptions = {}): AnyExtension[] {
  const views = options.nodeViews;
  return [
    ...standardKit(),
    BlockAttributes,
    withView(YoutubeVideo, views),
    UniqueIds.configure({ newId: options.newId ?? (() => makeId()) }),
    withView(Anchor, views),
    withView(Xref, views),
    withView(Figure, views),
    withView(Cite, views),
    withView(Footnote, views),
    withView(PdfPage, views),
    withView(SurveyReport, views),
    ContentGuard,
    ...(options.onPasteImages ? [PasteImages.configure({ onPasteImages: options.onPasteImages })] : []),
  ];
}
