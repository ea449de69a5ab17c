// What editors do with a paste before the standard handling: image files go to the
// image library (through the view layer's hook) and nothing else of that paste is
// used; in the chapter editor, HTML is cleaned and sanitised before it is parsed.
import { Extension, type Editor } from "@tiptap/core";
import { Plugin, PluginKey } from "@tiptap/pm/state";
import { cleanPastedHtml, sanitizePastedHtml } from "./pasteClean";

export type PasteImagesHook = (files: File[], editor: Editor) => void;

export interface PasteImagesOptions {
  onPasteImages: PasteImagesHook | null;
}

export const pasteImagesKey = new PluginKey("folium-paste-images");
export const pasteCleaningKey = new PluginKey("folium-paste-cleaning");

export function imageFilesOf(data: DataTransfer | null | undefined): File[] {
  if (!data) return [];
  return Array.from(data.files ?? []).filter((file) => file.type.startsWith("image/"));
}

export const PasteImages = Extension.create<PasteImagesOptions>({
  name: "pasteImages",

  addOptions() {
    return { onPasteImages: null };
  },

  addProseMirrorPlugins() {
    const editor = this.editor;
    const hook = this.options.onPasteImages;
    if (!hook) return [];
    return [
      new Plugin({
        key: pasteImagesKey,
        props: {
          handlePaste: (_view, event) => {
            const files = imageFilesOf(event.clipboardData);
            if (files.length === 0) return false;
            hook(files, editor);
            return true;
          },
        },
      }),
    ];
  },
});

export const PasteCleaning = Extension.create({
  name: "pasteCleaning",

  addProseMirrorPlugins() {
    return [
      new Plugin({
        key: pasteCleaningKey,
        props: { transformPastedHTML: (html) => sanitizePastedHtml(cleanPastedHtml(html)) },
      }),
    ];
  },
});
