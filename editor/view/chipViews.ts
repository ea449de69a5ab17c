// The inline atoms as chips: bookmarks, cross-references, citations and
// footnotes. Their numbers and labels come from the store, so they follow any
// move of chapters or sections without the document changing.
import type { NodeViewRenderer, NodeViewRendererProps } from "@tiptap/core";
import type { Node as PmNode } from "@tiptap/pm/model";
import type { StyledRun } from "../../core/derived";
import type { ThesisState } from "../../core/thesisStore";
import { t } from "../../base/i18n";
import { DEFAULT_ANCHOR_LABEL } from "../outline";
import { el, findByData, setText, setTitle } from "./dom";
import { byId, clickKeyName, noteEntry, type ViewHub } from "./viewHub";

const runsText = (runs: readonly StyledRun[] | undefined) => (runs ?? []).map((r) => r.t).join("");

function fillRuns(target: HTMLElement, runs: readonly StyledRun[]): void {
  const key = JSON.stringify(runs);
  if (target.dataset.runs === key) return;
  target.dataset.runs = key;
  target.replaceChildren(...runs.map((run) => (run.i ? el("i", undefined, {}, run.t) : document.createTextNode(run.t))));
}

/** A chip whose look depends on the node and on the store; redrawn on either. */
function chip(
  props: NodeViewRendererProps,
  hub: ViewHub,
  dom: HTMLElement,
  draw: (node: PmNode, state: ThesisState) => void,
): ReturnType<NodeViewRenderer> {
  let node = props.node;
  const stop = hub.watch((state) => draw(node, state));
  return {
    dom,
    update(next) {
      if (next.type !== node.type) return false;
      node = next;
      draw(node, hub.store.getState());
      return true;
    },
    ignoreMutation: () => true,
    destroy: stop,
  };
}

export function anchorView(hub: ViewHub): NodeViewRenderer {
  return (props) => {
    const dom = el("span", "chip chip-anchor", { contenteditable: "false" });
    const text = el("span");
    dom.append(el("span", "chip-icon", { "aria-hidden": "true" }, "⚑"), text);
    return chip(props, hub, dom, (node) => {
      const label = String(node.attrs.label || DEFAULT_ANCHOR_LABEL);
      if (node.attrs.id) dom.dataset.id = String(node.attrs.id);
      setText(text, label);
      // The bookmark's own name, shown as the student typed it.
      setTitle(dom, `Segnalibro: ${label}`);
    });
  };
}

export function xrefView(hub: ViewHub): NodeViewRenderer {
  return (props) => {
    const dom = el("span", "chip chip-xref", { contenteditable: "false" });
    let target = "";
    const follow = () => {
      if (target && Object.hasOwn(hub.store.getState().outline.targets, target)) hub.store.getState().navigateTo(target);
    };
    dom.addEventListener("click", (event) => {
      if (event.ctrlKey || event.metaKey) {
        event.preventDefault();
        follow();
      }
    });
    dom.addEventListener("dblclick", (event) => {
      event.preventDefault();
      follow();
    });
    return chip(props, hub, dom, (node, state) => {
      target = typeof node.attrs.target === "string" ? node.attrs.target : "";
      const entry = target && Object.hasOwn(state.outline.targets, target) ? state.outline.targets[target] : undefined;
      dom.classList.toggle("broken", !entry);
      setText(dom, entry ? entry.label : t("rimando non valido"));
      setTitle(
        dom,
        entry
          ? t("Vai a: {title}  ({key}+clic)", { title: entry.title, key: clickKeyName() })
          : t("Il punto di arrivo di questo rimando è stato eliminato"),
      );
    });
  };
}

export function citeView(hub: ViewHub): NodeViewRenderer {
  return (props) => {
    const dom = el("span", "chip chip-cite", { contenteditable: "false" });
    let id = "";
    dom.addEventListener("dblclick", (event) => {
      event.preventDefault();
      if (id) hub.store.getState().openDialog("cite", { citeId: id });
    });
    return chip(props, hub, dom, (node, state) => {
      id = String(node.attrs.id ?? "");
      if (id) dom.dataset.id = id;
      const index = state.notesIndex;
      const broken = !byId(state.project?.sources, node.attrs.sourceId);
      let shown: string;
      if (index.noteStyle) {
        const number = index.numbers[id];
        shown = number === undefined ? "?" : String(number);
        dom.classList.add("note-call");
        // Forget the in-text runs drawn before a style change, or they would not be redrawn after the next one.
        delete dom.dataset.runs;
        setText(dom, shown);
        shown = runsText(noteEntry(index, id)?.text);
      } else {
        dom.classList.remove("note-call");
        const runs = index.inline[id];
        if (runs && runs.length > 0) fillRuns(dom, runs);
        else {
          delete dom.dataset.runs;
          setText(dom, "(…)");
        }
        shown = runsText(runs);
      }
      dom.classList.toggle("broken", broken);
      setTitle(dom, broken ? t("La fonte di questa citazione è stata eliminata") : `${shown}\n${t("Doppio clic per modificare")}`);
    });
  };
}

/** The field of a note in the notes area under the page. */
export function noteField(id: string): HTMLElement | null {
  return findByData(document, "note-field", id);
}

export function focusNoteField(id: string): boolean {
  const field = noteField(id);
  if (!field) return false;
  field.scrollIntoView?.({ behavior: "smooth", block: "center" });
  field.focus({ preventScroll: true });
  return true;
}

export function footnoteView(hub: ViewHub): NodeViewRenderer {
  return (props) => {
    const dom = el("sup", "chip chip-footnote note-call", { contenteditable: "false" });
    let id = "";
    dom.addEventListener("click", () => {
      if (id) focusNoteField(id);
    });
    return chip(props, hub, dom, (node, state) => {
      id = String(node.attrs.id ?? "");
      if (id) dom.dataset.id = id;
      const number = state.notesIndex.numbers[id];
      setText(dom, number === undefined ? "?" : String(number));
      const text = String(node.attrs.text ?? "");
      setTitle(dom, `${text || t("Nota vuota")}\n${t("Clic per modificare")}`);
    });
  };
}
