// The chapter editor: one TipTap editor for the whole time a thesis is open,
// bound to the store, inside the page, with its toolbar and notes area.
import { Editor, type AnyExtension } from "@tiptap/core";
import { useCallback, useEffect, useRef, useState } from "react";
import { selectCurrentChapter, type ThesisStore } from "../../core/thesisStore";
import { useThesis, useThesisStore } from "../../core/useThesis";
import { useUiLanguage } from "../../core/useUiLanguage";
import { t } from "../../base/i18n";
import { chapterExtensions } from "../schema";
import { TypedText } from "./typedText";
import { bindChapterEditor, isReadOnly } from "./chapterBinding";
import { ChapterPage } from "./ChapterPage";
import "./chapterEditor.css";
import "../images/images.css";
import { handleChapterDrop, insertImageFiles } from "./dropHandling";
import { chapterNodeViews } from "./nodeViews";
import { fitNoteRows, NotesArea } from "./NotesArea";
import { Toolbar } from "./Toolbar";
import { createFrameQueue, createLayoutSettler } from "./layoutSettler";
import { createNearView } from "./nearView";
import { createViewHub } from "./viewHub";
import { readZoom, writeZoom } from "./zoom";

const SCROLLER = ".page-scroll";

function createChapterEditor(host: HTMLElement, thesisStore: ThesisStore, extra: readonly AnyExtension[]) {
  const hub = createViewHub(thesisStore);
  const near = createNearView(() => host.closest(SCROLLER));
  const editor: Editor = new Editor({
    element: host,
    editable: false,
    extensions: [
      ...chapterExtensions({
        nodeViews: chapterNodeViews(hub, near),
        onPasteImages: (files, target) => void insertImageFiles(target, thesisStore, files, { pasted: true }),
      }),
      ...extra,
      // Last: the lock on attached pages and other subsystems' handlers see a typed character first.
      TypedText,
    ],
    editorProps: {
      // A function, so the name follows the interface language.
      attributes: () => ({ class: "chapter-text", role: "textbox", "aria-multiline": "true", "aria-label": t("Testo del capitolo") }),
      handleDrop: (view, event, _slice, moved) => handleChapterDrop(editor, thesisStore, view, event, moved),
    },
  });
  // A long chapter's blocks and note fields are laid out in slices after it shows,
  // one slice a frame for the two of them.
  const timers = createFrameQueue();
  const textLayout = createLayoutSettler({ list: ".chapter-page .chapter-text", rows: "p", scroller: SCROLLER, first: 24, guess: "6em", timers });
  const notesLayout = createLayoutSettler({
    list: ".notes-area > ol",
    rows: "li",
    scroller: SCROLLER,
    first: 16,
    guess: "2em",
    onRows: fitNoteRows,
    timers,
  });
  // The editor's element never scrolls, the page around it does; yet ProseMirror
  // writes 0 to its scrollTop with every new state, and that write lays the whole new
  // chapter out in the click's task (30 to 70 ms on the long one) before the rest of
  // the switch changes it again.
  Object.defineProperty(editor.view.dom, "scrollTop", { configurable: true, get: () => 0, set: () => undefined });
  const binding = bindChapterEditor(editor, thesisStore, {
    onChapterShowing: () => {
      // Back to the top while the last chapter is still laid out, which costs nothing:
      // once the new one is in, the same move would lay it out at once.
      host.closest(SCROLLER)?.scrollTo?.({ top: 0 });
      textLayout.restart();
      notesLayout.restart();
    },
    // Node views show or hide their controls with the lock.
    onEditableChange: () => hub.refreshAll(),
  });
  return {
    editor,
    notesLayout,
    destroy() {
      textLayout.destroy();
      notesLayout.destroy();
      binding.destroy();
      hub.destroy();
      near.destroy();
      editor.destroy();
    },
  };
}

const NO_EXTENSIONS: readonly AnyExtension[] = [];

/**
 * `nativeSpelling`: the web view's own spell checker underlines the text (an app setting).
 * `extensions`: what other subsystems add to the editor (the checker's underlines), read once at creation.
 */
export function ChapterEditor({ nativeSpelling = false, extensions = NO_EXTENSIONS }: { nativeSpelling?: boolean; extensions?: readonly AnyExtension[] }) {
  const thesisStore = useThesisStore();
  const [made, setMade] = useState<ReturnType<typeof createChapterEditor> | null>(null);
  const editor = made?.editor ?? null;
  const [zoom, setZoomState] = useState(readZoom);
  const hostRef = useRef<HTMLDivElement | null>(null);
  if (hostRef.current === null) hostRef.current = document.createElement("div");
  const readOnly = useThesis((s) => isReadOnly(s, selectCurrentChapter(s)));
  const focusMode = useThesis((s) => s.focusMode);
  const lang = useThesis((s) => s.viewLang ?? s.project?.meta.languages.primary ?? "it");
  const uiVersion = useUiLanguage((s) => s.version);

  const extensionsRef = useRef(extensions);
  useEffect(() => {
    const made = createChapterEditor(hostRef.current!, thesisStore, extensionsRef.current);
    setMade(made);
    return () => {
      made.destroy();
      setMade(null);
    };
  }, [thesisStore]);

  useEffect(() => {
    if (!editor) return;
    const dom = editor.view.dom;
    dom.setAttribute("lang", lang);
    dom.setAttribute("spellcheck", nativeSpelling ? "true" : "false");
    dom.setAttribute("aria-label", t("Testo del capitolo"));
  }, [editor, lang, nativeSpelling, uiVersion]);

  // The editor's element lives outside React, so re-rendering the page never rebuilds it.
  const slot = useCallback((node: HTMLDivElement | null) => {
    if (node && hostRef.current && hostRef.current.parentElement !== node) node.append(hostRef.current);
  }, []);

  const setZoom = (factor: number) => {
    setZoomState(factor);
    writeZoom(factor);
  };

  return (
    <div className="chapter-editor">
      {editor && !readOnly && !focusMode && <Toolbar editor={editor} zoom={zoom} onZoom={setZoom} />}
      <div className="page-scroll">
        <ChapterPage zoom={zoom} readOnly={readOnly} onEnterText={() => editor?.commands.focus("start")}>
          <div ref={slot} className="chapter-text-slot" />
          {made && <NotesArea editor={made.editor} layout={made.notesLayout} />}
        </ChapterPage>
      </div>
    </div>
  );
}
