// Keeps the one chapter editor and the store in step. Typing only restarts a
// timer: the document is serialised when the writer pauses, and at once when
// anything needs the whole thesis (save, export, close) or the chapter changes,
// so no keystroke pays for a walk of a long chapter.
import { createDocument, type Editor } from "@tiptap/core";
import type { Node as PmNode } from "@tiptap/pm/model";
import { EditorState, Selection } from "@tiptap/pm/state";
import { registerFlushEditor } from "../../core/flushEditor";
import { selectCurrentChapter, type ThesisState, type ThesisStore } from "../../core/thesisStore";
import type { Chapter, EditorDoc, EditorNode } from "../../core/thesisTypes";
import { registerCurrentEditor } from "../currentEditor";
import { sanitizeStoredDoc } from "../schema";
import { findByData, scrollIntoCentre } from "./dom";
import { withTopLevelIds } from "./topLevelIds";

export const FLUSH_DELAY_MS = 300;
export const SCROLL_DELAY_MS = 80;
export const FLASH_MS = 1600;
export const FLASH_CLASS = "flash-target";

// Nodes are immutable and a transaction keeps every block it did not touch, so each
// block is serialised once; the document handed over then shares its unchanged
// blocks with the previous one, and the store's per-object counts and walks see
// only the blocks that were typed in.
const blockJson = new WeakMap<PmNode, EditorNode>();

/** Whether two JSON values are equal, member for member. Iterative: a document's depth is no reason to fail. */
export function sameJson(a: unknown, b: unknown): boolean {
  const stack: [unknown, unknown][] = [[a, b]];
  while (stack.length > 0) {
    const [x, y] = stack.pop()!;
    if (x === y) continue;
    if (typeof x !== "object" || typeof y !== "object" || x === null || y === null || Array.isArray(x) !== Array.isArray(y)) return false;
    if (Array.isArray(x)) {
      const list = y as unknown[];
      if (x.length !== list.length) return false;
      for (let i = 0; i < x.length; i++) stack.push([x[i], list[i]]);
      continue;
    }
    const keys = Object.keys(x);
    if (keys.length !== Object.keys(y).length) return false;
    for (const key of keys) {
      if (!Object.hasOwn(y, key)) return false;
      stack.push([(x as Record<string, unknown>)[key], (y as Record<string, unknown>)[key]]);
    }
  }
  return true;
}

/**
 * The blocks of a document just made from `clean` (the stored chapter as the schema
 * reads it) are known already: a block the editor shows as stored keeps the stored
 * object, so the first hand-over after showing a chapter shares its untouched blocks
 * with the store, whose per-block counts stay valid, and the save after it sends the
 * host only what was typed (the host already holds the stored blocks' text).
 */
function rememberLoaded(doc: PmNode, clean: EditorDoc, stored: EditorDoc): void {
  const blocks = clean.content ?? [];
  if (doc.childCount !== blocks.length) return;
  const before = stored.content ?? [];
  doc.forEach((block, _offset, i) => {
    const original = before[i];
    blockJson.set(block, original !== undefined && sameJson(original, blocks[i]) ? original : blocks[i]!);
  });
}

/** The same value as `doc.toJSON()`. */
function docJson(doc: PmNode): EditorDoc {
  const json: EditorNode = { type: doc.type.name };
  for (const _ in doc.attrs) {
    json.attrs = doc.attrs;
    break;
  }
  if (doc.content.size) {
    const blocks: EditorNode[] = [];
    doc.forEach((block) => {
      let known = blockJson.get(block);
      if (!known) blockJson.set(block, (known = block.toJSON() as EditorNode));
      blocks.push(known);
    });
    json.content = blocks;
  }
  return json as EditorDoc;
}

export interface BindingOptions {
  /** Called before another chapter is put in the editor, while the last one still shows. */
  onChapterShowing?: () => void;
  /** Called after the text was locked or unlocked (frozen thesis, approved chapter). */
  onEditableChange?: (editable: boolean) => void;
}

export interface ChapterBinding {
  flush(): void;
  destroy(): void;
}

/** Frozen theses and approved chapters are shown but never edited. */
export function isReadOnly(state: Pick<ThesisState, "project">, chapter: Chapter | null): boolean {
  return state.project?.frozen != null || chapter?.approval?.status === "approved";
}

export function bindChapterEditor(editor: Editor, store: ThesisStore, options: BindingOptions = {}): ChapterBinding {
  let shownId: string | null = null;
  let shownLang: string | null = null;
  /** The content object the editor was last loaded from or flushed to. */
  let shownContent: EditorDoc | null = null;
  let pending = false;
  let timer: ReturnType<typeof setTimeout> | null = null;
  let scrollTimer: ReturnType<typeof setTimeout> | null = null;
  let handling = false;

  function flush(): void {
    if (timer !== null) clearTimeout(timer);
    timer = null;
    if (!pending || shownId === null || editor.isDestroyed) return;
    pending = false;
    const content = docJson(editor.state.doc);
    shownContent = content;
    const start = performance.now();
    store.getState().updateChapter(shownId, { content });
    // On the page's own timeline, where the desktop benchmark reads the cost of a hand-over.
    performance.measure("folium:store-flush", { start });
  }

  function onUpdate(): void {
    // Changes made while the text is locked (plugins fixing identifiers on load) are not the writer's.
    if (!editor.isEditable) return;
    pending = true;
    if (timer !== null) clearTimeout(timer);
    timer = setTimeout(flush, FLUSH_DELAY_MS);
  }

  /** Puts a document in the editor without a change event and with a fresh undo history. */
  function load(content: EditorDoc, keepSelection: boolean): void {
    // A stored node the schema does not know would otherwise make the whole chapter load
    // empty, and the next hand-over would save it empty.
    const clean = sanitizeStoredDoc(content, editor.schema);
    const doc = createDocument(clean, editor.schema, undefined, { errorOnInvalidContent: false });
    rememberLoaded(doc, clean, content);
    // The nearest valid place to where the cursor was, which may now be inside another node.
    const selection = keepSelection
      ? Selection.near(doc.resolve(Math.min(editor.state.selection.from, doc.content.size)))
      : Selection.atStart(doc);
    editor.view.updateState(EditorState.create({ doc, selection, plugins: editor.state.plugins }));
  }

  function show(state: ThesisState, chapter: Chapter, switched: boolean): void {
    shownId = chapter.id;
    shownLang = state.viewLang;
    let content = chapter.content;
    if (state.viewLang === null && !isReadOnly(state, chapter)) {
      const fixed = withTopLevelIds(content, state.env.newId);
      if (fixed) {
        content = fixed;
        // Set before the update, whose store change comes straight back here.
        shownContent = fixed;
        state.updateChapter(chapter.id, { content: fixed });
      }
    }
    shownContent = content;
    if (switched) options.onChapterShowing?.();
    load(content, !switched);
  }

  function scrollTo(target: string): void {
    if (scrollTimer !== null) clearTimeout(scrollTimer);
    scrollTimer = setTimeout(() => {
      scrollTimer = null;
      store.getState().clearScrollTarget();
      if (editor.isDestroyed) return;
      const element = findByData(editor.view.dom, "id", target);
      if (!element) return;
      scrollIntoCentre(element);
      element.classList.add(FLASH_CLASS);
      setTimeout(() => element.classList.remove(FLASH_CLASS), FLASH_MS);
    }, SCROLL_DELAY_MS);
  }

  function sync(): void {
    // Store updates made from here (flush, identifier pass) call back in; the outer call sees their result.
    if (handling) return;
    handling = true;
    try {
      const state = store.getState();
      const chapter = selectCurrentChapter(state);
      if (!chapter || editor.isDestroyed) return;
      if (chapter.id !== shownId || state.viewLang !== shownLang) {
        // Only another chapter starts at the top; another language of the same one keeps the place.
        const otherChapter = chapter.id !== shownId;
        flush();
        show(store.getState(), selectCurrentChapter(store.getState()) ?? chapter, otherChapter);
      } else if (chapter.content !== shownContent && !pending) {
        // Changed from outside the editor (an import, a panel): the writer keeps the cursor.
        show(state, chapter, false);
      }
      const editable = !isReadOnly(state, chapter);
      if (editor.isEditable !== editable) {
        editor.setEditable(editable, false);
        options.onEditableChange?.(editable);
      }
    } finally {
      handling = false;
    }
  }

  let lastTarget: string | null = null;
  const unsubscribe = store.subscribe((state) => {
    sync();
    if (state.scrollTarget !== lastTarget) {
      lastTarget = state.scrollTarget;
      if (lastTarget !== null) scrollTo(lastTarget);
    }
  });

  editor.on("update", onUpdate);
  registerFlushEditor(flush);
  registerCurrentEditor(editor);
  sync();
  const initialTarget = store.getState().scrollTarget;
  if (initialTarget !== null) {
    lastTarget = initialTarget;
    scrollTo(initialTarget);
  }

  return {
    flush,
    destroy() {
      flush();
      unsubscribe();
      editor.off("update", onUpdate);
      if (scrollTimer !== null) clearTimeout(scrollTimer);
      registerFlushEditor(null);
      registerCurrentEditor(null);
    },
  };
}
