// @vitest-environment node
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { expect, it } from "vitest";
import { ANTHROPIC_BASE_URL } from "../core/config";

it("lets the desktop page connect to its own origin and to Claude's alone", () => {
  const source = readFileSync(join(import.meta.dirname, "../host/src/scheme.cpp"), "utf8");
  const policy = /kContentSecurityPolicy =([\s\S]*?);\n/.exec(source)![1]!.replace(/"\s*"/g, "");
  const connect = /connect-src ([^;]*);/.exec(policy)![1]!.split(" ");
  expect(connect).toEqual(["'self'", new URL(ANTHROPIC_BASE_URL).origin]);
});
