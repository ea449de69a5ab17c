// Identifiers and translated-view bookkeeping on the standard kit's blocks, which
// the kit itself does not know about.
import { Extension } from "@tiptap/core";
import { dataIdAttr, translationAttrs } from "./attrs";

export const IDENTIFIED_TEXT_BLOCKS = ["paragraph", "heading", "bulletList", "orderedList", "blockquote", "horizontalRule"];

export const BlockAttributes = Extension.create({
  name: "blockAttributes",

  addGlobalAttributes() {
    return [{ types: IDENTIFIED_TEXT_BLOCKS, attributes: { id: dataIdAttr("id"), ...translationAttrs(true) } }];
  },
});
