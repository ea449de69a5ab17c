import { Schema } from "@tiptap/pm/model";
import { EditorState } from "@tiptap/pm/state";
import { EditorView } from "@tiptap/pm/view";
import { act } from "react";
import { createRoot, type Root } from "react-dom/client";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";
import type { ProofMatch } from "./proofMatch";
import { ProofPopover } from "./ProofPopover";
import { createProofStore } from "./proofStore";

const schema = new Schema({ nodes: { doc: { content: "paragraph+" }, paragraph: { content: "text*", toDOM: () => ["p", 0] }, text: {} } });
let host: HTMLDivElement;
let root: Root;
let view: EditorView;
beforeAll(() => {
  (globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;
});
beforeEach(() => {
  host = document.createElement("div");
  document.body.append(host);
  root = createRoot(host);
  const doc = schema.node("doc", null, [schema.node("paragraph", null, [schema.text("Una casaa bella")])]);
  view = new EditorView(document.createElement("div"), { state: EditorState.create({ doc }) });
});
afterEach(() => {
  act(() => root.unmount());
  host.remove();
  view.destroy();
});

const match = (fields: Partial<ProofMatch>): ProofMatch => ({
  offset: 4,
  length: 5,
  message: "Messaggio",
  short: "",
  replacements: [],
  kind: "spelling",
  ruleId: "FOLIUM_DICTIONARY",
  ...fields,
});

async function open(m: ProofMatch, props: { suggest?: (w: string) => Promise<string[]>; onAddWord?: (w: string) => void; onIgnored?: () => void } = {}) {
  const store = createProofStore();
  const suggest = vi.fn(props.suggest ?? (async () => ["casa", "cassa"]));
  await act(async () => {
    root.render(<ProofPopover store={store} view={() => view} suggest={suggest} onAddWord={props.onAddWord ?? (() => undefined)} onIgnored={props.onIgnored ?? (() => undefined)} />);
  });
  await act(async () => store.setState({ popover: { from: 5, to: 10, spec: { match: m, text: "casaa" }, left: 0, top: 0 } }));
  return { store, suggest };
}

const button = (label: string) => [...host.querySelectorAll("button")].find((b) => b.textContent === label)!;

describe("ProofPopover", () => {
  it("asks for suggestions only when it opens, and replaces the underlined text", async () => {
    const { store, suggest } = await open(match({}));
    expect(suggest).toHaveBeenCalledWith("casaa");
    expect(host.querySelector("h4")?.textContent).toBe("Ortografia");
    await act(async () => button("cassa").click());
    expect(view.state.doc.textContent).toBe("Una cassa bella");
    expect(store.getState().popover).toBeNull();
  });

  it.each<[ProofMatch["kind"], string, string[]]>([
    ["grammar", "Grammatica", ["la casa", "(elimina)", "Ignora"]],
    ["style", "Stile", ["la casa", "(elimina)", "Ignora"]],
  ])("shows a %s match with its own replacements and no dictionary action", async (kind, heading, labels) => {
    const { suggest } = await open(match({ kind, ruleId: "R", replacements: ["la casa", ""] }));
    expect(suggest).not.toHaveBeenCalled();
    expect(host.querySelector("h4")?.textContent).toBe(heading);
    expect([...host.querySelectorAll("button")].map((b) => b.textContent)).toEqual(labels);
    await act(async () => button("(elimina)").click());
    expect(view.state.doc.textContent).toBe("Una  bella");
  });

  it("adds the word to the personal dictionary or ignores the match", async () => {
    const added: string[] = [];
    const ignored = vi.fn();
    const { store } = await open(match({}), { onAddWord: (w) => added.push(w), onIgnored: ignored });
    await act(async () => button("Aggiungi al dizionario").click());
    expect(added).toEqual(["casaa"]);
    await act(async () => store.setState({ popover: { from: 5, to: 10, spec: { match: match({}), text: "casaa" }, left: 0, top: 0 } }));
    await act(async () => button("Ignora").click());
    expect([...store.getState().ignored]).toEqual(["FOLIUM_DICTIONARY|casaa"]);
    expect(ignored).toHaveBeenCalled();
  });

  it("leaves the text alone when it changed since the click, and closes on Escape", async () => {
    const { store } = await open(match({ replacements: ["casa"] }));
    view.dispatch(view.state.tr.insertText("X", 6));
    await act(async () => button("casa").click());
    expect(view.state.doc.textContent).toBe("Una cXasaa bella");
    await act(async () => store.setState({ popover: { from: 5, to: 10, spec: { match: match({}), text: "casaa" }, left: 0, top: 0 } }));
    await act(async () => document.dispatchEvent(new KeyboardEvent("keydown", { key: "Escape" })));
    expect(store.getState().popover).toBeNull();
  });
});
