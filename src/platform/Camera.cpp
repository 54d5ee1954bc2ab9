/*
 * Opens the viewfinder on a new temporary folder; emplace() deletes the previous one.
 */
#include "Camera.h"

#include "PicturePrompt.h"

void SystemCamera::launch(PictureCompletion completion)
{
    m_folder.emplace();
    PicturePrompt::open("Viewfinder.qml", {{"file", m_folder->filePath("photo.jpg")}}, std::move(completion));
}
