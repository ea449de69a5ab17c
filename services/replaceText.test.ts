import { afterEach, describe, expect, it } from "vitest";
import type { Editor } from "@tiptap/core";
import { makeEditor } from "../editor/schema/testEditor";
import { doc, p, text } from "../editor/testNodes";
import type { EditorNode } from "../core/thesisTypes";
import { blockText, docRange, sentenceAt, sentenceHolding, wordAt } from "./blockText";
import { matchCapital, replaceInBlock, replaceSentenceAt, TOUCHES_FORMATTING, TOUCHES_OBJECTS } from "./replaceText";
import { writingContext } from "./writingContext";

const cite: EditorNode = { type: "cite", attrs: { id: "c1", sourceId: "s1", locator: "p. 4" } };
const note: EditorNode = { type: "footnote", attrs: { id: "n1", text: "Vedi sopra." } };
const italic = (t: string): EditorNode => ({ type: "text", text: t, marks: [{ type: "italic" }] });

// Text, a citation, more text, a footnote, and a sentence with an italic word.
const MIXED = doc(
  p(text("Il porto cresce "), cite, text(" ogni anno. Le merci arrivano"), note, text(" dal mare. Il "), italic("waterfront"), text(" cambia.")),
);

let editor: Editor;
afterEach(() => editor?.destroy());

function firstBlock(ed: Editor) {
  return blockText(ed.state.doc.child(0), 0);
}

describe("the block's text and its map", () => {
  it("stands a space in for each inline object and maps it nowhere", () => {
    editor = makeEditor(MIXED);
    const block = firstBlock(editor);
    expect(block.text).toBe("Il porto cresce   ogni anno. Le merci arrivano  dal mare. Il waterfront cambia.");
    expect(block.map[16]).toBe(-1);
    expect(docRange(block, 0, 8)).toEqual({ from: 1, to: 9 });
    expect(docRange(block, 0, 20)).toBeNull();
  });

  it.each([
    ["the first sentence, through its citation", 3, "Il porto cresce   ogni anno."],
    ["the middle one", 35, "Le merci arrivano  dal mare."],
    ["the last", 70, "Il waterfront cambia."],
  ])("finds %s", (_name, offset, sentence) => {
    editor = makeEditor(MIXED);
    expect(sentenceAt(firstBlock(editor).text, offset).text).toBe(sentence);
  });

  it.each([
    ["inside a word", "L’analisi dei dati.", 4, "L’analisi"],
    ["at the end of the text", "dei dati", 8, "dati"],
    ["trimmed of hyphens", "-ciao- mondo", 2, "ciao"],
    ["a Japanese run, by the segmenter", "日本語の論文です", 1, "日本語"],
  ])("a word %s", (_name, line, offset, word) => {
    expect(wordAt(line, offset, "it")?.text).toBe(word);
  });

  it("takes the sentence a run of closing marks closes", () => {
    expect(sentenceHolding("Davvero?! Sì.", 8).text).toBe("Davvero?!");
  });
});

describe("replacing from the panel", () => {
  it.each([
    ["a sentence holding a citation", 0, 28, TOUCHES_OBJECTS],
    ["a sentence holding a footnote", 29, 57, TOUCHES_OBJECTS],
    ["a sentence with an italic word", 58, 79, TOUCHES_FORMATTING],
  ])("refuses %s and leaves the text as it was", (_name, start, end, message) => {
    editor = makeEditor(MIXED);
    const before = editor.getJSON();
    const result = replaceInBlock(editor.state, firstBlock(editor), start, end, "Nuova frase.");
    expect(result).toEqual({ ok: false, message });
    expect(editor.getJSON()).toEqual(before);
  });

  it("inserts markup as the characters it is made of", () => {
    editor = makeEditor(doc(p(text("Una frase da cambiare."))));
    const result = replaceInBlock(editor.state, firstBlock(editor), 0, 22, '<img src=x onerror="alert(1)"> <a href="x">qui</a>');
    if (!result.ok) throw new Error(result.message);
    editor.view.dispatch(result.tr);
    expect(editor.getJSON().content![0]!.content).toEqual([{ type: "text", text: '<img src=x onerror="alert(1)"> <a href="x">qui</a>' }]);
    expect(editor.view.dom.querySelector("img, a")).toBeNull();
  });

  it("keeps a mark that covers the whole range", () => {
    editor = makeEditor(doc(p(text("Prima "), italic("tutta in corsivo"), text(" dopo."))));
    const result = replaceInBlock(editor.state, firstBlock(editor), 6, 22, "sempre corsiva");
    if (!result.ok) throw new Error(result.message);
    editor.view.dispatch(result.tr);
    expect(editor.getJSON().content![0]!.content![1]).toEqual(italic("sempre corsiva"));
  });

  it("replaces a card's sentence at its range, never an equal sentence elsewhere", () => {
    editor = makeEditor(doc(p(text("Frase uguale.")), p(text("Frase uguale."))));
    const second = editor.state.doc.child(0).nodeSize + 1;
    const result = replaceSentenceAt(editor.state, second, second + 13, "Frase uguale.", "Frase diversa.");
    if (!result.ok) throw new Error(result.message);
    editor.view.dispatch(result.tr);
    expect(editor.getText({ blockSeparator: "|" })).toBe("Frase uguale.|Frase diversa.");
    expect(replaceSentenceAt(editor.state, 1, 14, "Altra frase.", "X.").ok).toBe(false);
  });

  it.each([
    ["Studio", "ricerca", "Ricerca"],
    ["studio", "ricerca", "ricerca"],
    ["İstanbul", "izmir", "İzmir"],
  ])("a synonym for %s", (word, synonym, expected) => {
    expect(matchCapital(word, synonym, word.startsWith("İ") ? "tr" : "it")).toBe(expected);
  });
});

describe("the writing context", () => {
  it("takes a short selection for the word and ignores a long one", () => {
    editor = makeEditor(doc(p(text(`Il porto di Genova cresce. ${"parola ".repeat(12)}fine.`))));
    editor.commands.setTextSelection({ from: 4, to: 19 });
    expect(writingContext(editor.state, "it")?.word?.text).toBe("porto di Genova");
    editor.commands.setTextSelection({ from: 2, to: 90 });
    expect(writingContext(editor.state, "it")?.word?.text).toBe("Il");
    expect(writingContext(editor.state, "it")?.sentence.text).toBe("Il porto di Genova cresce.");
  });

  it("takes the sentence just finished when the caret rests after its full stop", () => {
    editor = makeEditor(doc(p(text("Prima. Il porto cresce."))));
    editor.commands.setTextSelection(24);
    expect(writingContext(editor.state, "it")?.sentence.text).toBe("Il porto cresce.");
  });
});
