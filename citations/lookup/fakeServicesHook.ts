// Starts the fake bibliographic services around one test file. `deps` and
// `services` are filled in before the first test runs.
import { afterAll, beforeAll } from "vitest";
import { fakeLookupDeps, startFakeBibServices, type FakeBibServices } from "../../tools/fakeBibServices";
import type { LookupDeps } from "./deps";

export interface FakeServicesHook {
  services: FakeBibServices;
  deps: LookupDeps;
}

export function useFakeServices(now = Date.UTC(2026, 0, 15)): FakeServicesHook {
  const hook = {} as FakeServicesHook;
  beforeAll(async () => {
    hook.services = await startFakeBibServices();
    hook.deps = fakeLookupDeps(hook.services, now);
  });
  afterAll(() => hook.services?.close());
  return hook;
}
