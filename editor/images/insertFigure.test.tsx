import { act } from "react";
import { describe, expect, it } from "vitest";
import { newThesis } from "../../core/thesisDefaults";
import type { ImageRecord } from "../../core/thesisTypes";
import { useViewHost } from "../../core/viewTestKit";
import { currentEditor } from "../currentEditor";
import { chapter, p, text } from "../testNodes";
import { ChapterEditor } from "../view/ChapterEditor";
import { viewTestStore } from "../view/viewTestStore";
import { insertFigureAtCursor } from "./insertFigure";

const thesisStore = viewTestStore();
const view = useViewHost(thesisStore);
const image = (id: string): ImageRecord => ({ id, addedAt: 0, name: `Foto ${id}`, src: "data:image/png;base64,AA==", width: 1, height: 1, license: "own", author: "", sourceUrl: "", licenseUrl: "", licenseVerified: false });

describe("a library image at the cursor", () => {
  it("adds figures one after the other, never replacing the one just inserted", () => {
    const state = thesisStore.getState();
    state.load({ ...newThesis({ title: "Tesi" }, state.env), chapters: [chapter("c", "C", true, { ...p(text("Testo")), attrs: { id: "p1" } })] }, null);
    act(() => view.render(<ChapterEditor />));
    act(() => {
      currentEditor()!.commands.setTextSelection(6);
      expect(insertFigureAtCursor(thesisStore, image("a"))).toBe(true);
      expect(insertFigureAtCursor(thesisStore, image("b"))).toBe(true);
    });
    const figures = currentEditor()!.getJSON().content!.filter((n) => n.type === "figure").map((n) => n.attrs);
    expect(figures).toEqual([expect.objectContaining({ imageId: "a", caption: "Foto a" }), expect.objectContaining({ imageId: "b", caption: "Foto b" })]);
  });

  it("says where to click when no text can take it", () => {
    const state = thesisStore.getState();
    state.load(newThesis({ title: "Tesi" }, state.env), null);
    expect(insertFigureAtCursor(thesisStore, image("a"))).toBe(false);
    expect(thesisStore.getState().toast).toMatchObject({ kind: "warn", text: "Posiziona il cursore nel testo del capitolo, poi inserisci l’immagine." });
  });
});
