// Saved links: what the typed address becomes, what a link without a title is
// called, and how one goes into the text. Addresses come from the student and
// from thesis files, so only web and file-transfer schemes are ever opened or
// linked: "javascript://…" also looks like "letters://".
import type { Editor } from "@tiptap/core";
// The link commands are declared by the kit the chapter editor is built from.
import type {} from "@tiptap/starter-kit";
import type { SavedResource } from "../../core/thesisTypes";

export const RESOURCE_DRAG_TYPE = "application/x-folium-resource";

const SAFE_SCHEME = /^(?:https?|ftps?):\/\//i;

export function isSafeAddress(url: string): boolean {
  return SAFE_SCHEME.test(url.trim());
}

/** The address to store, or null for one whose scheme could run or open something else. */
export function normalizeAddress(typed: string): string | null {
  const url = typed.trim();
  if (url === "") return null;
  if (!/^[a-z]+:\/\//i.test(url)) return `https://${url}`;
  return isSafeAddress(url) ? url : null;
}

export function defaultTitle(url: string): string {
  try {
    return new URL(url).hostname.replace(/^www\./, "") || url;
  } catch {
    return url;
  }
}

export function searchResources(resources: readonly SavedResource[], query: string): SavedResource[] {
  const needle = query.trim().toLocaleLowerCase();
  if (needle === "") return resources.slice();
  return resources.filter((r) => [r.title, r.url, r.note].some((text) => text.toLocaleLowerCase().includes(needle)));
}

/**
 * As a link on the selected text, or as its title followed by a space at the
 * cursor. False when the address may not become a link or the chapter is read-only.
 */
export function insertResourceLink(editor: Editor, resource: Pick<SavedResource, "url" | "title">): boolean {
  if (!isSafeAddress(resource.url) || !editor.isEditable) return false;
  const href = resource.url.trim();
  const chain = editor.chain().focus();
  if (!editor.state.selection.empty) return chain.extendMarkRange("link").setLink({ href }).run();
  const text = resource.title.trim() || href;
  return chain
    .insertContent([
      { type: "text", text, marks: [{ type: "link", attrs: { href } }] },
      { type: "text", text: " " },
    ])
    .run();
}
