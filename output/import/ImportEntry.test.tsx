import { act } from "react";
import { describe, expect, it, vi } from "vitest";
import type { OpenedBytes } from "../../core/fileBridge";
import { storeKit } from "../../core/storeTestKit";
import { useViewHost } from "../../core/viewTestKit";
import { fakeCodec } from "../../editor/images/fakeCodec";
import { ImportEntry } from "./ImportEntry";
import { enc } from "./importTestKit";

const kit = storeKit();
const view = useViewHost(kit.store);

describe("the import entry on the welcome screen", () => {
  it("is busy while the file converts, then opens the thesis in the font chosen beside it", async () => {
    let chosen: (file: OpenedBytes) => void = () => {};
    const files = { openBinaryFile: () => new Promise<OpenedBytes>((resolve) => (chosen = resolve)) };
    act(() => view.render(<ImportEntry files={files} codec={fakeCodec()} variant="welcome" newProjectFont="garamond" />));
    const button = view.host().querySelector("button")!;
    expect(button.textContent).toBe("Importa da Word, PDF o MarkdownI titoli diventano capitoli, il testo prende il font scelto");
    act(() => button.click());
    expect([button.disabled, button.querySelector(".hint")!.textContent]).toEqual([true, "Importazione in corso…"]);
    await act(async () => {
      chosen({ name: "Tesi.md", path: null, bytes: enc("# Introduzione\n\nTesto.") });
      await vi.waitFor(() => expect(kit.store.getState().project).not.toBeNull());
    });
    expect(kit.store.getState().project!.meta).toMatchObject({ title: "Tesi", font: "garamond" });
  });
});
