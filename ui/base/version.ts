declare const __APP_VERSION__: string;

/** The version in package.json, put here by the build. */
export const app_version = __APP_VERSION__;
