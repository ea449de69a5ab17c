// The formatting bar above the page. Its active states are read once per frame
// at most, and it re-renders only when one of them changed.
import type { Editor } from "@tiptap/core";
import { redoDepth, undoDepth } from "@tiptap/pm/history";
import { useEffect, useState, type ReactNode } from "react";
import { useThesis, useThesisStore } from "../../core/useThesis";
import { t } from "../../base/i18n";
import { paperTheme } from "../paperTheme";
import { clearFormatting, newBookmark, newFootnote, paragraphStyle, setParagraphStyle, type ParagraphStyle } from "./editorCommands";
import { Icon } from "./icons";
import { ZOOM_STEPS } from "./zoom";

interface ToolState {
  style: ParagraphStyle;
  active: string;
  canUndo: boolean;
  canRedo: boolean;
}

const MARKS = ["bold", "italic", "underline", "strike", "bulletList", "orderedList", "blockquote", "link"] as const;
const ALIGNS = ["left", "center", "right", "justify"] as const;

function readState(editor: Editor): ToolState {
  const active = [
    ...MARKS.filter((name) => editor.isActive(name)),
    ...ALIGNS.filter((align) => editor.isActive({ textAlign: align })).map((a) => `align-${a}`),
  ].join(" ");
  return { style: paragraphStyle(editor), active, ...history(editor) };
}

const history = (editor: Editor) => ({ canUndo: undoDepth(editor.state) > 0, canRedo: redoDepth(editor.state) > 0 });

/**
 * What the active states depend on at a caret: the blocks around it with their level
 * and alignment, and the marks the next letter takes. While it stays the same (typing
 * along a line) they cannot have changed; a selected range is always read in full.
 */
function caretPlace(editor: Editor): string | null {
  const { selection, storedMarks } = editor.state;
  if (!selection.empty) return null;
  const { $from } = selection;
  let place = "";
  for (let depth = 1; depth <= $from.depth; depth++) {
    const node = $from.node(depth);
    place += `${node.type.name}:${String(node.attrs.level ?? "")}:${String(node.attrs.textAlign ?? "")}/`;
  }
  const marks = storedMarks ?? $from.marks();
  return `${place}|${marks.map((mark) => `${mark.type.name}${mark.type.name === "link" ? String(mark.attrs.href) : ""}`).join(",")}`;
}

const same = (a: ToolState, b: ToolState) =>
  a.style === b.style && a.active === b.active && a.canUndo === b.canUndo && a.canRedo === b.canRedo;

function useToolState(editor: Editor): ToolState {
  const [state, setState] = useState(() => readState(editor));
  useEffect(() => {
    let frame = 0;
    let place: string | null = null;
    const schedule = () => {
      if (frame) return;
      frame = requestAnimationFrame(() => {
        frame = 0;
        if (editor.isDestroyed) return;
        const now = caretPlace(editor);
        const fresh = now === null || now !== place ? readState(editor) : null;
        const undo = history(editor);
        place = now;
        setState((old) => {
          const next = fresh ?? { ...old, ...undo };
          return same(old, next) ? old : next;
        });
      });
    };
    editor.on("transaction", schedule);
    return () => {
      editor.off("transaction", schedule);
      if (frame) cancelAnimationFrame(frame);
    };
  }, [editor]);
  return state;
}

function Tool({ label, on, pressed, disabled, children }: { label: string; on: () => void; pressed?: boolean; disabled?: boolean; children: ReactNode }) {
  return (
    <button
      type="button"
      className="tool"
      title={label}
      aria-label={label}
      aria-pressed={pressed}
      disabled={disabled}
      // Keeps the selection in the text while the button is pressed.
      onMouseDown={(event) => event.preventDefault()}
      onClick={on}
    >
      {/* The glyph is a picture of the action; its name is the label. */}
      <span aria-hidden="true">{children}</span>
    </button>
  );
}

export function Toolbar({ editor, zoom, onZoom }: { editor: Editor; zoom: number; onZoom: (factor: number) => void }) {
  const thesisStore = useThesisStore();
  const state = useToolState(editor);
  const layout = useThesis((s) => s.project?.layout);
  const is = (name: string) => state.active.split(" ").includes(name);
  const run = (fn: (chain: ReturnType<Editor["chain"]>) => ReturnType<Editor["chain"]>) => () => fn(editor.chain().focus()).run();
  const store = thesisStore.getState;
  const swatch = layout ? paperTheme(layout).bg : "#FFFFFF";

  return (
    <div className="editor-toolbar" role="toolbar" aria-label={t("Formattazione")}>
      <div className="tool-group">
        <Tool label={t("Annulla")} on={run((c) => c.undo())} disabled={!state.canUndo}>↶</Tool>
        <Tool label={t("Ripeti")} on={run((c) => c.redo())} disabled={!state.canRedo}>↷</Tool>
      </div>
      <select
        className="tool-style"
        aria-label={t("Stile del paragrafo")}
        value={state.style}
        onChange={(event) => setParagraphStyle(editor, event.target.value as ParagraphStyle)}
      >
        <option value="text">{t("Testo")}</option>
        <option value="section">{t("Paragrafo (1.1)")}</option>
        <option value="subsection">{t("Sottoparagrafo (1.1.1)")}</option>
      </select>
      <div className="tool-group">
        {/* The initials each language's word processors show: G C S, B I U, F K U… */}
        <Tool label={t("Grassetto")} on={run((c) => c.toggleBold())} pressed={is("bold")}><b>{t("G")}</b></Tool>
        <Tool label={t("Corsivo")} on={run((c) => c.toggleItalic())} pressed={is("italic")}><i>{t("C")}</i></Tool>
        <Tool label={t("Sottolineato")} on={run((c) => c.toggleUnderline())} pressed={is("underline")}><u>{t("S")}</u></Tool>
        <Tool label={t("Barrato")} on={run((c) => c.toggleStrike())} pressed={is("strike")}><Icon name="strike" /></Tool>
        <Tool label={t("Rimuovi formattazione")} on={() => clearFormatting(editor)}><Icon name="clear" /></Tool>
      </div>
      <div className="tool-group">
        <Tool label={t("Allinea a sinistra")} on={run((c) => c.setTextAlign("left"))} pressed={is("align-left")}><Icon name="alignLeft" /></Tool>
        <Tool label={t("Centra")} on={run((c) => c.setTextAlign("center"))} pressed={is("align-center")}><Icon name="alignCenter" /></Tool>
        <Tool label={t("Allinea a destra")} on={run((c) => c.setTextAlign("right"))} pressed={is("align-right")}><Icon name="alignRight" /></Tool>
        <Tool label={t("Giustifica")} on={run((c) => c.setTextAlign("justify"))} pressed={is("align-justify")}><Icon name="justify" /></Tool>
      </div>
      <div className="tool-group">
        <Tool label={t("Elenco puntato")} on={run((c) => c.toggleBulletList())} pressed={is("bulletList")}>•</Tool>
        <Tool label={t("Elenco numerato")} on={run((c) => c.toggleOrderedList())} pressed={is("orderedList")}><Icon name="orderedList" /></Tool>
        <Tool label={t("Citazione")} on={run((c) => c.toggleBlockquote())} pressed={is("blockquote")}>❝</Tool>
        <Tool label={t("Linea separatrice")} on={run((c) => c.setHorizontalRule())}>―</Tool>
      </div>
      <div className="tool-group">
        <Tool label={t("Link")} on={() => store().openDialog("link")} pressed={is("link")}><Icon name="link" /></Tool>
        <Tool label={t("Immagini")} on={() => store().setPanel("images")}>▣</Tool>
        <Tool label={t("Inserisci video")} on={() => store().openDialog("video")}>▶</Tool>
      </div>
      <div className="tool-group">
        <Tool label={t("Segnalibro")} on={() => newBookmark(editor)}><Icon name="bookmark" /></Tool>
        <Tool label={t("Inserisci un rimando interno")} on={() => store().openDialog("xref")}>↪</Tool>
      </div>
      <div className="tool-group">
        <Tool label={t("Cita una fonte")} on={() => store().openDialog("cite", { citeId: null })}>❞</Tool>
        <Tool label={t("Nota a piè di pagina")} on={() => newFootnote(editor)}>¹</Tool>
      </div>
      <div className="tool-group tool-end">
        <button
          type="button"
          className="paper-swatch"
          title={t("Colore del foglio")}
          aria-label={t("Colore del foglio")}
          style={{ background: swatch }}
          onClick={() => store().openDialog("thesisSettings", { tab: "page" })}
        />
        <select aria-label={t("Zoom")} value={String(zoom)} onChange={(event) => onZoom(Number(event.target.value))}>
          {ZOOM_STEPS.map((step) => (
            <option key={step} value={String(step)}>
              {`${Math.round(step * 100)} %`}
            </option>
          ))}
        </select>
      </div>
    </div>
  );
}
