// @vitest-environment node
import { Schema } from "@tiptap/pm/model";
import { EditorState } from "@tiptap/pm/state";
import { describe, expect, it } from "vitest";
import { blockTexts, rangeOf } from "./blockTexts";
import type { ProofMatch } from "./proofMatch";
import { buildUnderlines, proofPlugin, proofPluginKey, setUnderlines, underlineAt } from "./proofPlugin";

const schema = new Schema({
  nodes: {
    doc: { content: "block+" },
    paragraph: { group: "block", content: "inline*" },
    quote: { group: "block", content: "paragraph+" },
    note: { group: "inline", inline: true, atom: true },
    text: { group: "inline" },
  },
});
const { doc, paragraph, quote, note } = schema.nodes as Record<string, import("@tiptap/pm/model").NodeType>;
const p = (...parts: (string | "NOTE")[]) => paragraph!.create(null, parts.map((x) => (x === "NOTE" ? note!.create() : schema.text(x))));

const match = (offset: number, length: number, ruleId = "R", kind: ProofMatch["kind"] = "spelling"): ProofMatch => ({
  offset,
  length,
  message: "messaggio",
  short: "",
  replacements: ["x"],
  kind,
  ruleId,
});

const ranges = (state: EditorState) =>
  proofPluginKey
    .getState(state)!
    .find()
    .map((d) => state.doc.textBetween(d.from, d.to));

describe("block texts", () => {
  it("reads nested blocks and maps text offsets around inline atoms", () => {
    const d = doc!.create(null, [p("uno ", "NOTE", "due"), quote!.create(null, [p("tre")])]);
    const blocks = blockTexts(d);
    expect(blocks.map((b) => b.text)).toEqual(["uno due", "tre"]);
    const range = rangeOf(blocks[0]!, 4, 3)!;
    expect(d.textBetween(range.from, range.to)).toBe("due");
    expect(blockTexts(d)[0]!.segments).toBe(blocks[0]!.segments);
  });
});

describe("underlines", () => {
  const start = () => EditorState.create({ doc: doc!.create(null, [p("Una casaa bella"), p("le casa")]), plugins: [proofPlugin()] });
  const cache: Record<string, ProofMatch[]> = {
    "Una casaa bella": [match(4, 5), match(0, 3, "STYLE", "style")],
    "le casa": [match(0, 7, "ACCORDO", "grammar")],
  };

  it("draws each cached match with its kind, skipping ignored ones", () => {
    const state = start();
    const { set, count } = buildUnderlines(state.doc, (text) => cache[text], new Set(["STYLE|Una"]));
    const next = state.apply(setUnderlines(state, set));
    expect(count).toBe(2);
    expect(ranges(next)).toEqual(["casaa", "le casa"]);
    const found = underlineAt(next, 7)!;
    expect([found.spec.text, found.spec.match.kind]).toEqual(["casaa", "spelling"]);
  });

  it("moves underlines with edits until the next check", () => {
    let state = start();
    state = state.apply(setUnderlines(state, buildUnderlines(state.doc, (text) => cache[text], new Set()).set));
    state = state.apply(state.tr.insertText("Oggi: ", 1));
    expect(ranges(state)).toEqual(["Una", "casaa", "le casa"]);
    expect(underlineAt(state, 1)).toBeNull();
  });
});
