// What the chapter editor does with a paste before the standard handling: image
// files go to the image library (through the view layer's hook) and nothing else
// of that paste is used; HTML is cleaned and sanitised before it is parsed.
import { Extension, type Editor } from "@tiptap/core";
import { Plugin, PluginKey } from "@tiptap/pm/state";
import { cleanPastedHtml, sanitizePastedHtml } from "./pasteClean";

export type PasteImagesHook = (files: File[], editor: Editor) => void;

export interface PasteHandlingOptions {
  onPasteImages: PasteImagesHook | null;
}

export const pasteHandlingKey = new PluginKey("folium-paste");

export function imageFilesOf(data: DataTransfer | null | undefined): File[] {
  if (!data) return [];
  return Array.from(data.files ?? []).filter((file) => file.type.startsWith("image/"));
}

export const PasteHandling = Extension.create<PasteHandlingOptions>({
  name: "pasteHandling",

  addOptions() {
    return { onPasteImages: null };
  },

  addProseMirrorPlugins() {
    const editor = this.editor;
    const options = this.options;
    return [
      new Plugin({
        key: pasteHandlingKey,
        props: {
          transformPastedHTML: (html) => sanitizePastedHtml(cleanPastedHtml(html)),
          handlePaste: (_view, event) => {
            const hook = options.onPasteImages;
            if (!hook) return false;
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
