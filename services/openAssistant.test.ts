import { expect, it } from "vitest";
import { makeEditor } from "../editor/schema/testEditor";
import { doc, p, text } from "../editor/testNodes";
import { viewTestStore } from "../editor/view/viewTestStore";
import { openAssistantAt } from "./openAssistant";

it("selects the range and opens the assistant, never closing it when already open", () => {
  const store = viewTestStore();
  const editor = makeEditor(doc(p(text("Il porto cresce."))));
  openAssistantAt(editor, store, 4, 9);
  expect(store.getState().panel).toBe("assistant");
  expect(editor.state.doc.textBetween(editor.state.selection.from, editor.state.selection.to)).toBe("porto");
  openAssistantAt(editor, store, 99);
  expect(store.getState().panel).toBe("assistant");
  // Past the end is the end of the text.
  expect(editor.state.selection.from).toBe(editor.state.doc.content.size - 1);
  editor.destroy();
});
