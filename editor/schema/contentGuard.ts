// An editor given a stored document it cannot read would silently start empty, and
// the next hand-over to the store would overwrite the chapter with nothing. Content
// handed to the editor at creation is therefore cleaned first; content put in later
// (switching chapters) must go through `sanitizeStoredDoc` by whoever puts it in.
import { Extension } from "@tiptap/core";
import { isRecord } from "../../base/guards";
import { sanitizeForSchema } from "./storedDoc";

function isStoredJson(content: unknown): boolean {
  return isRecord(content) && typeof content.type === "string";
}

export const ContentGuard = Extension.create({
  name: "contentGuard",

  onBeforeCreate() {
    const { content } = this.editor.options;
    if (isStoredJson(content)) this.editor.options.content = sanitizeForSchema(content, this.editor.schema);
  },
});
