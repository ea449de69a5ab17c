// @vitest-environment node
import { describe, expect, it } from "vitest";
import { createDictionaryService } from "../aids/dictionaries/dictionaryService";
import { dictionarySettings } from "./dictionarySettings";
import { createSettingsStore } from "./settingsStore";

describe("installed dictionaries in the settings", () => {
  it("keeps every record when imports overlap, and removes one with its content", async () => {
    const settings = createSettingsStore({ invoke: null, storage: null, now: () => 0, toast: () => undefined, log: () => undefined });
    const stored = new Map<string, string>();
    let release!: () => void;
    const gate = new Promise<void>((resolve) => (release = resolve));
    let n = 0;
    const service = createDictionaryService({
      // The first write waits, so the second import finishes in between.
      storage: {
        read: async (id) => stored.get(id) ?? null,
        write: async (id, text) => {
          if (n++ === 0) await gate;
          stored.set(id, text);
        },
        delete: async (id) => void stored.delete(id),
      },
      settings: dictionarySettings(settings),
      files: { fetchUrl: async () => Promise.reject(new Error("offline")), openBinaryFiles: async () => [], readBinaryFile: async () => new Uint8Array() },
      log: () => undefined,
      now: () => n,
      random: Math.random,
    });
    const words = (text: string) => [{ name: "a.txt", bytes: new TextEncoder().encode(text) }];
    const first = service.importFiles(words("casa\n"), { lang: "it", kind: "auto" });
    await service.importFiles(words("cane\n"), { lang: "it", kind: "auto" });
    release();
    await first;
    const ids = (settings.get().customDicts as { id: string }[]).map((r) => r.id);
    expect(ids).toHaveLength(2);
    await service.setEnabled(ids[0]!, false);
    await service.remove(ids[1]!);
    expect(settings.get().customDicts).toEqual([expect.objectContaining({ id: ids[0], enabled: false })]);
    expect([...stored.keys()]).toEqual([ids[0]]);
  });
});
