import { act } from "react";
import { describe, expect, it } from "vitest";
import { newThesis } from "../../core/thesisDefaults";
import { useViewHost } from "../../core/viewTestKit";
import { viewTestStore } from "../view/viewTestStore";
import { ImageEditorDialog } from "./ImageEditorDialog";

const thesisStore = viewTestStore();
const view = useViewHost(thesisStore);

function open(license: string) {
  const state = thesisStore.getState();
  const image = { id: "i1", addedAt: 0, name: "Faro", src: "data:image/png;base64,AA==", width: 40, height: 30, license, author: "", sourceUrl: "", licenseUrl: "", licenseVerified: true };
  state.load({ ...newThesis({ title: "Tesi" }, state.env), images: [image] }, null);
  state.openDialog("imageEditor", { imageId: "i1" });
  act(() => view.render(<ImageEditorDialog />));
}

const q = (selector: string) => view.host().querySelector<HTMLElement>(selector);
const button = (name: string) => [...view.host().querySelectorAll("button")].find((b) => b.textContent === name)!;

describe("the image editor", () => {
  it.each([
    ["by-nd", "La licenza CC BY-ND non consente modifiche: ritagli e regolazioni creerebbero un’opera derivata non permessa.", null],
    ["by-nc-nd", "La licenza CC BY-NC-ND non consente modifiche: ritagli e regolazioni creerebbero un’opera derivata non permessa.", null],
    ["by-sa", null, "Licenza CC BY-SA: se la modifichi, l’immagine modificata va condivisa con la stessa licenza (la didascalia la riporta già)."],
    ["by", null, null],
  ])("warns about what a %s licence allows", (license, warning, hint) => {
    open(license);
    expect(q("h2")!.textContent).toBe("Modifica immagine — Faro");
    expect(q(".image-editor > .warn")?.textContent ?? null).toBe(warning);
    expect(q(".image-editor > .hint")?.textContent ?? null).toBe(hint);
  });

  it("offers to undo only pending changes, and resets a slider on double click", () => {
    open("by");
    expect(button("Ripristina").disabled).toBe(true);
    act(() => button("Ruota a sinistra").click());
    expect(button("Ripristina").disabled).toBe(false);
    act(() => button("Ripristina").click());
    expect(button("Ripristina").disabled).toBe(true);
    const contrast = [...view.host().querySelectorAll("label.slider")].find((l) => l.textContent?.startsWith("Contrasto"))!;
    const range = contrast.querySelector("input")!;
    act(() => {
      Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value")!.set!.call(range, "35");
      range.dispatchEvent(new Event("input", { bubbles: true }));
    });
    expect(contrast.querySelector("output")!.textContent).toBe("35");
    act(() => range.dispatchEvent(new MouseEvent("dblclick", { bubbles: true })));
    expect(contrast.querySelector("output")!.textContent).toBe("0");
    expect(button("Ripristina").disabled).toBe(true);
  });
});
