// WebKit's context menu leaves the caret where it was. The app's own entries
// ("Sinonimi e suggerimenti", later "Detta qui") are about the place the
// student right-clicked, so the caret goes there before one runs, unless the
// click fell inside the selection, which is then what the entry is about.
import type { Editor } from "@tiptap/core";

export interface ContextClicks {
  /** Moves the caret to where the last context menu was opened, when that was in the current editor's text. */
  placeCaret(): void;
  stop(): void;
}

export function trackContextClicks(target: Document, editor: () => Editor | null): ContextClicks {
  let last: { editor: Editor; pos: number } | null = null;
  const onContextMenu = (event: MouseEvent) => {
    const current = editor();
    const inside = current !== null && event.target instanceof Node && current.view.dom.contains(event.target);
    const pos = inside ? current.view.posAtCoords({ left: event.clientX, top: event.clientY })?.pos : undefined;
    last = current && pos !== undefined ? { editor: current, pos } : null;
  };
  target.addEventListener("contextmenu", onContextMenu, true);
  return {
    placeCaret() {
      const click = last;
      last = null;
      if (!click || click.editor !== editor()) return;
      const { from, to } = click.editor.state.selection;
      if (from < to && click.pos >= from && click.pos <= to) return;
      click.editor.commands.setTextSelection(Math.min(click.pos, click.editor.state.doc.content.size));
    },
    stop: () => target.removeEventListener("contextmenu", onContextMenu, true),
  };
}
