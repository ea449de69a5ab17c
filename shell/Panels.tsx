// The side panel beside the page. Each panel's view lives with its subsystem;
// this is the one place that maps the store's `panel` to it.
import type { ComponentType } from "react";
import type { PanelName } from "../core/thesisStore";
import { useThesis } from "../core/useThesis";
import { SourcesPanel } from "../citations/views/SourcesPanel";
import { ResourcesPanel } from "../citations/views/ResourcesPanel";
import { LinksPanel } from "../editor/links/LinksPanel";
import { ImagesPanel } from "../editor/images/ImagesPanel";
import { AssistantPanel } from "../services/AssistantPanel";

const PANELS: Partial<Record<PanelName, ComponentType>> = {
  sources: SourcesPanel,
  resources: ResourcesPanel,
  links: LinksPanel,
  images: ImagesPanel,
  assistant: AssistantPanel,
};

export function PanelArea() {
  const panel = useThesis((s) => s.panel);
  const View = panel ? PANELS[panel] : undefined;
  if (!View) return null;
  return (
    <aside className="side-panel" data-panel={panel ?? undefined}>
      <View />
    </aside>
  );
}
