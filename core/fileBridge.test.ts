import { describe, expect, it } from "vitest";
import { desktopFileBridge } from "./fileBridge";
import { typedInvoke } from "./host";

const FILTERS = [{ name: "Tesi", extensions: ["folium"] }];

/** Answers the open dialog as the host does: one path (or null) without `multiple`, a list with it. */
function bridgeAnswering(chosen: string[]) {
  const reads: string[] = [];
  const bridge = desktopFileBridge(
    typedInvoke(async (name, args) => {
      if (name === "dialog_open") return args.multiple ? chosen : (chosen[0] ?? null);
      if (name === "read_text_file") return (reads.push(String(args.path)), "testo");
      if (name === "read_binary_file") return (reads.push(String(args.path)), "AQI=");
      throw new Error(`unexpected command ${name}`);
    }),
  );
  return { bridge, reads };
}

describe("the desktop file bridge's open dialog", () => {
  it.each([
    [["/home/anna/tesi.folium"], { name: "tesi.folium", path: "/home/anna/tesi.folium", text: "testo" }],
    [[], null],
  ])("opens the one chosen file %j", async (chosen, opened) => {
    const { bridge, reads } = bridgeAnswering(chosen);
    expect(await bridge.openTextFile(FILTERS)).toEqual(opened);
    expect(reads).toEqual(chosen);
  });

  it.each([
    [["/a/uno.png", "/a/due.png"], ["uno.png", "due.png"]],
    [[], []],
  ])("opens every chosen file %j", async (chosen, names) => {
    const { bridge } = bridgeAnswering(chosen);
    const files = await bridge.openBinaryFiles(FILTERS);
    expect(files.map((f) => f.name)).toEqual(names);
    expect(files.map((f) => [...f.bytes])).toEqual(names.map(() => [1, 2]));
  });
});
