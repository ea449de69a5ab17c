import { spawnSync } from "node:child_process";
import { existsSync } from "node:fs";
import { resolve } from "node:path";
import { describe, expect, it } from "vitest";
import { typedInvoke } from "./host";
import { HOST_COMMANDS } from "./hostCommands";

const binary = resolve(__dirname, "../build/folium");

interface ListedArg {
  name: string;
  type: string;
  optional: boolean;
}

type Table = Record<string, Record<string, { type: string; optional: boolean }>>;

function ours(): Table {
  return Object.fromEntries(
    Object.entries(HOST_COMMANDS).map(([name, spec]) => [
      name,
      Object.fromEntries(Object.entries(spec.args).map(([arg, a]) => [arg, { type: a.type, optional: a.optional }])),
    ]),
  );
}

describe("the map of host commands", () => {
  it.skipIf(!existsSync(binary))(
    "names the commands, arguments, optionality and JSON types the host lists (skipped while build/folium is not built; make test builds it first)",
    () => {
      // No display and no session bus: listing must not start the app or reach a running one.
      const run = spawnSync(binary, ["--list-commands"], {
        encoding: "utf8",
        timeout: 30_000,
        env: { ...process.env, DISPLAY: "", WAYLAND_DISPLAY: "", DBUS_SESSION_BUS_ADDRESS: "disabled:" },
      });
      expect(run.status, `${binary} --list-commands failed: ${run.stderr}`).toBe(0);
      const listed = JSON.parse(run.stdout) as { name: string; args: ListedArg[] }[];
      const theirs: Table = Object.fromEntries(
        listed.map((c) => [c.name, Object.fromEntries(c.args.map((a) => [a.name, { type: a.type, optional: a.optional }]))]),
      );
      expect(ours()).toEqual(theirs);
    },
  );

  it("checks calls when they are written", () => {
    const invoke = typedInvoke(async () => null);
    // Never run: the type check of the test files is what judges these lines.
    const calls = async () => {
      const text: string = await invoke("read_text_file", { path: "/tesi.folium" });
      await invoke("autosave_read");
      await invoke("autosave_write", { contents: text });
      await invoke("autosave_write", { contents: text, path: null });
      const { missing }: { missing: string[] } = await invoke("thesis_write", { parts: [text, { piece: "c1" }], autosave: true });
      // @ts-expect-error a misspelt argument
      await invoke("read_text_file", { pth: "/tesi.folium" });
      // @ts-expect-error a command the host does not have
      await invoke("read_txt_file", { path: "/tesi.folium" });
      // @ts-expect-error a required argument left out
      await invoke("autosave_write", {});
      // @ts-expect-error an argument of the wrong type
      await invoke("print_to_pdf", { widthPt: "595", heightPt: 842 });
      // @ts-expect-error the answer is text, not a number
      const size: number = await invoke("read_text_file", { path: "/tesi.folium" });
      return [missing, size];
    };
    expect(calls).toBeTypeOf("function");
  });
});
